#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The desktop's widget style, with two savings that matter at start-up.
//
// Fusion draws the dock title-bar, toolbar-extension and tab-close icons
// afresh on every request, and a main window's docks ask for them whenever
// they are laid out (dozens of times before the first frame), a tab bar on
// every paint. Those icons never change, so they are made once here.
//
// While animations are held, widgets are placed at once: Qt otherwise makes a
// zero-length animation for every dock and toolbar a main window places,
// even when nothing moves on screen.
class ApplicationStyle : public QProxyStyle {
 public:
  // Wraps `base`, or the style the desktop asks for; takes `base` over.
  explicit ApplicationStyle(QStyle* base = nullptr);

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returned = nullptr) const override;

  void holdAnimations(bool held) { animationsHeld_ = held; }

  // The application's style when it is one of these, else null.
  static ApplicationStyle* current();

 private:
  bool keepsIcon(StandardPixmap icon) const;
  QIcon makeIcon(StandardPixmap icon, bool rightToLeft) const;

  mutable QHash<quint64, QIcon> icons_;
  bool fusionBase_ = false;
  bool animationsHeld_ = false;
};
