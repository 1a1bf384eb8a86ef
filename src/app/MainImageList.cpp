#include "app/MainImageList.h"

#include <QIconEngine>
#include <QPainter>
#include <array>
#include <optional>
#include <utility>

// The built-in copies live in a static library, so they must be registered by hand.
static void registerBuiltInIcons() { Q_INIT_RESOURCE(app); }

namespace mainimagelist {
namespace {

// Theme names where the desktop's icon theme has the image's meaning; an
// empty name keeps the built-in image (bookmark moves, the map's
// transparency, running one file have no standard icon).
constexpr std::array<const char*, kCount> kThemeNames = {
    "document-new",         "document-open",       "document-save",      "edit-copy",
    "edit-cut",             "edit-paste",          "edit-undo",          "edit-redo",
    "media-playback-start", "",                    "preferences-system", "window-close",
    "edit-find",            "system-search",       "zoom-in",            "zoom-out",
    "",                     "document-properties", "text-x-generic",     "folder-new",
    "image-x-generic",      "help-browser",        "list-add",           "bookmark-new",
    "",                     "",                    "",                   "system-users"};

// Looks the theme up only when the image is first drawn: the first theme
// lookup reads the whole icon theme, a fifth of the start-up, and menus and
// toolbar buttons are mostly not drawn at start.
class DeferredThemeIconEngine : public QIconEngine {
 public:
  DeferredThemeIconEngine(QString themeName, QString builtInFile)
      : themeName_(std::move(themeName)), builtInFile_(std::move(builtInFile)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return resolved().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return resolved().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return resolved().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return resolved().availableSizes(mode, state);
  }
  QString iconName() override { return themeName_; }
  bool isNull() override { return false; }  // the built-in copy is always there
  QIconEngine* clone() const override { return new DeferredThemeIconEngine(themeName_, builtInFile_); }

 private:
  const QIcon& resolved() {
    if (!resolved_) resolved_ = themeName_.isEmpty() ? QIcon(builtInFile_) : QIcon::fromTheme(themeName_, QIcon(builtInFile_));
    return *resolved_;
  }

  QString themeName_;
  QString builtInFile_;
  std::optional<QIcon> resolved_;
};

}  // namespace

static void ensureBuiltInIcons() {
  static const bool registered = (registerBuiltInIcons(), true);
  Q_UNUSED(registered);
}

QIcon icon(int index) {
  if (index < 0 || index >= kCount) return {};
  ensureBuiltInIcons();
  return QIcon(new DeferredThemeIconEngine(QString::fromLatin1(kThemeNames[index]),
                                           QStringLiteral(":/icons/%1.svg").arg(index, 2, 10, QLatin1Char('0'))));
}

QIcon programIcon() {
  ensureBuiltInIcons();
  return QIcon(QStringLiteral(":/icons/corvane.png"));
}

}  // namespace mainimagelist
