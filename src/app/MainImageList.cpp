#include "app/MainImageList.h"

#include <array>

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
    "",                     "",                    "",                   "system-users"};

}  // namespace

static void ensureBuiltInIcons() {
  static const bool registered = (registerBuiltInIcons(), true);
  Q_UNUSED(registered);
}

QIcon icon(int index) {
  if (index < 0 || index >= kCount) return {};
  ensureBuiltInIcons();
  const QString builtInFile = QStringLiteral(":/icons/%1.svg").arg(index, 2, 10, QLatin1Char('0'));
  const QString themeName = QString::fromLatin1(kThemeNames[index]);
  const auto builtIn = [builtInFile] { return QIcon(builtInFile); };
  if (themeName.isEmpty()) return deferredicon::make(builtIn);
  // Until the theme is read, the built-in copy stands in.
  return deferredicon::make([themeName, builtIn] { return QIcon::fromTheme(themeName, builtIn()); }, builtIn);
}

QIcon programIcon() {
  ensureBuiltInIcons();
  return QIcon(QStringLiteral(":/icons/corvane.png"));
}

}  // namespace mainimagelist
