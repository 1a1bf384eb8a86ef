/*
 * Makes icons whose content comes from a callback only when they are first drawn, with a
 * process-wide flag that holds that resolution back. The engine forwards every paint and size
 * request to current(). While the flag is clear, current() calls resolve once and keeps its
 * result; while it is set, it calls whileHeld once and keeps that instead. Releasing clears the
 * flag and repaints the visible top-level windows, so engines switch to their resolved icons.
 * releaseAfterFirstPaint ties that release to a window's first paint.
 */
#include "base/ui/DeferredIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <utility>

#include "base/ui/FirstPaint.h"

namespace deferredicon {
namespace {

// Shared by every engine: set only by holdThemeLookups and cleared only by releaseThemeLookups.
bool held = false;

class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(std::function<QIcon()> resolve, std::function<QIcon()> whileHeld)
      : resolve_(std::move(resolve)), whileHeld_(std::move(whileHeld)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    current().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return current().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return current().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return current().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return current().availableSizes(mode, state);
  }
  // While held, this gives an empty name instead of the placeholder's.
  QString iconName() override { return held ? QString() : current().name(); }
  // Deciding would mean resolving; the callers always give a fallback.
  bool isNull() override { return false; }
  // A clone starts unresolved and calls resolve again on its own first use, so cached icons are
  // not shared between copies.
  QIconEngine* clone() const override { return new DeferredIconEngine(resolve_, whileHeld_); }

 private:
  const QIcon& current() {
    if (!held) {
      // Resolved once; later draws reuse the kept icon.
      if (!resolved_) resolved_ = resolve_();
      return *resolved_;
    }
    // An empty whileHeld gives a null QIcon, which draws nothing; the placeholder is kept in case
    // lookups are held again.
    if (!placeholder_) placeholder_ = whileHeld_ ? whileHeld_() : QIcon();
    return *placeholder_;
  }

  std::function<QIcon()> resolve_;
  std::function<QIcon()> whileHeld_;
  std::optional<QIcon> resolved_;
  std::optional<QIcon> placeholder_;
};

}  // namespace

QIcon make(std::function<QIcon()> resolve, std::function<QIcon()> whileHeld) {
  return QIcon(new DeferredIconEngine(std::move(resolve), std::move(whileHeld)));
}

void holdThemeLookups() { held = true; }

void releaseThemeLookups() {
  // A second release does nothing, so the windows are not repainted twice.
  if (!held) return;
  held = false;
  // The repaint makes each deferred icon be asked for again, and now it resolves.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->update();
}

bool themeLookupsHeld() { return held; }

void releaseAfterFirstPaint(QWidget& window) {
  // A window that is never drawn (started minimised, say) must not keep the
  // project browser's buttons blank for good: the wait has a limit.
  firstpaint::whenFirstPainted(window, [] { releaseThemeLookups(); });
}

}  // namespace deferredicon
