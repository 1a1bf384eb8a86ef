#include "app/MainImageList.h"

#include <QGuiApplication>
#include <QScreen>
#include <QPixmap>
#include <algorithm>
#include <array>

#include "base/ui/BuiltInPicture.h"
#include "base/ui/DeferredIcon.h"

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
    "",                     "",                    "",                   "system-users",
    "media-playback-stop"};

}  // namespace

static void ensureBuiltInIcons() {
  static const bool registered = (registerBuiltInIcons(), true);
  Q_UNUSED(registered);
}

// Whether some screen doubles its pixels (or more): only then are the 32 px
// copies read.
static bool anyHighDensityScreen() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(), [](const QScreen* screen) { return screen->devicePixelRatio() > 1; });
}

// The SVG drawings ready drawn at the sizes menus and toolbars use (16 px,
// 32 px on high-density screens), side by side in one uncompressed strip per
// size: one read for all of them, without decoding, and without Qt's image
// plug-ins (given a file, Qt loads every one of them to let it look at the
// contents first).
static QIcon builtInIcon(int index) {
  static const QImage strip16 = readBuiltInPicture(QStringLiteral(":/icons/images16.pam"));
  static const QImage strip32 =
      anyHighDensityScreen() ? readBuiltInPicture(QStringLiteral(":/icons/images32.pam")) : QImage();
  QIcon icon;
  for (const QImage* strip : {&strip16, &strip32}) {
    const int size = strip->height();
    if (size > 0) icon.addPixmap(QPixmap::fromImage(strip->copy(index * size, 0, size, size)));
  }
  return icon;
}

QIcon icon(int index) {
  if (index < 0 || index >= kCount) return {};
  ensureBuiltInIcons();
  const QString themeName = QString::fromLatin1(kThemeNames[index]);
  const auto builtIn = [index] { return builtInIcon(index); };
  if (themeName.isEmpty()) return builtInIcon(index);
  // Until the theme is read, the built-in copy stands in.
  return deferredicon::make([themeName, builtIn] { return QIcon::fromTheme(themeName, builtIn()); }, builtIn);
}

QIcon programIcon() {
  ensureBuiltInIcons();
  return QIcon(QPixmap::fromImage(readBuiltInPicture(QStringLiteral(":/icons/corvane.pam"))));
}

}  // namespace mainimagelist
