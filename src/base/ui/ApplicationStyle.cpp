#include "base/ui/ApplicationStyle.h"

#include <QApplication>
#include <QImageReader>
#include <QStyleOption>

#include "base/ui/DeferredIcon.h"

namespace {

// Fusion's tab close button, read from the very files Fusion reads it from,
// but as PNG without asking Qt's image plug-ins first: the first file Qt
// reads on its own loads every plug-in, and a document tab draws this button
// in the first frame. Null when a file is missing (another Qt).
QIcon tabCloseIconFromFusionFiles() {
  struct Look {
    const char* suffix;
    QIcon::Mode mode;
    QIcon::State state;
  };
  constexpr Look looks[] = {{"", QIcon::Normal, QIcon::Off}, {"-down", QIcon::Normal, QIcon::On},
                            {"-hover", QIcon::Active, QIcon::Off}};
  QIcon icon;
  for (const Look& look : looks) {
    for (int size : {16, 32}) {
      QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-closetab%1-%2.png")
                              .arg(QLatin1String(look.suffix))
                              .arg(size),
                          "png");
      reader.setAutoDetectImageFormat(false);
      const QImage image = reader.read();
      if (image.size() != QSize(size, size)) return {};
      icon.addPixmap(QPixmap::fromImage(image), look.mode, look.state);
    }
  }
  return icon;
}

}  // namespace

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
    case SP_TitleBarMaxButton:
    case SP_TitleBarCloseButton:
    case SP_DockWidgetCloseButton:
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
    case SP_TabCloseButton:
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

// Icons read from image files and seldom drawn are made when first drawn:
// the toolbar-extension arrows (four files each; drawn only when a toolbar is
// too narrow for its buttons) and the maximise button (three files, and the
// first file read loads Qt's image plug-ins; every document window asks for
// it, but a maximised one draws it only in its window menu).
QIcon ApplicationStyle::makeIcon(StandardPixmap icon, bool rightToLeft) const {
  auto make = [this, icon, rightToLeft] {
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    return QProxyStyle::standardIcon(icon, &option, nullptr);
  };
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton ||
      icon == SP_TitleBarMaxButton)
    return deferredicon::make(make, make);
  if (icon == SP_TabCloseButton)
    if (QIcon read = tabCloseIconFromFusionFiles(); !read.isNull()) return read;
  return make();
}

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returned) const {
  if (hint == SH_Widget_Animation_Duration && animationsHeld_) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returned);
}
