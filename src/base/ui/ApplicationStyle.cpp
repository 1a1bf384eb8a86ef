#include "base/ui/ApplicationStyle.h"

#include <QApplication>
#include <QStyleOption>

#include "base/ui/DeferredIcon.h"

ApplicationStyle::ApplicationStyle(QStyle* base)
    : QProxyStyle(base), fusionBase_(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}

ApplicationStyle* ApplicationStyle::current() { return dynamic_cast<ApplicationStyle*>(QApplication::style()); }

// Only icons that Fusion makes from its own images, which depend on nothing
// but the reading direction; other styles may draw them from the palette.
bool ApplicationStyle::keepsIcon(StandardPixmap icon) const {
  if (!fusionBase_) return false;
  switch (icon) {
    case SP_TitleBarNormalButton:
    case SP_TitleBarMinButton:
    case SP_TitleBarCloseButton:
    case SP_DockWidgetCloseButton:
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
      return true;
    default:
      return false;
  }
}

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (!keepsIcon(icon)) return QProxyStyle::standardIcon(icon, option, widget);
  const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
  const quint64 key = (static_cast<quint64>(icon) << 1) | (rightToLeft ? 1 : 0);
  auto kept = icons_.constFind(key);
  if (kept == icons_.constEnd()) kept = icons_.insert(key, makeIcon(icon, rightToLeft));
  return *kept;
}

// The toolbar-extension icons are read from four image files each, and are
// seldom drawn at all (only when a toolbar is too narrow for its buttons):
// they are made when first drawn.
QIcon ApplicationStyle::makeIcon(StandardPixmap icon, bool rightToLeft) const {
  auto make = [this, icon, rightToLeft] {
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    return QProxyStyle::standardIcon(icon, &option, nullptr);
  };
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
    return deferredicon::make(make, make);
  return make();
}

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returned) const {
  if (hint == SH_Widget_Animation_Duration && animationsHeld_) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returned);
}
