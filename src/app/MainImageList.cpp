#include "app/MainImageList.h"

#include <array>

// The built-in copies live in a static library, so they must be registered by hand.
static void registerBuiltInIcons() { Q_INIT_RESOURCE(app); }

namespace mainimagelist {
namespace {

constexpr std::array<const char*, kCount> kThemeNames = {
    "document-new",         "document-open",       "document-save",      "edit-copy",
    "edit-cut",             "edit-paste",          "edit-undo",          "edit-redo",
    "media-playback-start", "media-skip-forward",  "preferences-system", "window-close",
    "edit-find",            "system-search",       "zoom-in",            "zoom-out",
    "applications-graphics", "document-properties", "text-x-generic",    "folder-new",
    "image-x-generic",      "help-browser",        "list-add",           "bookmark-new",
    "go-down",              "go-up",               "edit-clear",         "system-users"};

}  // namespace

static void ensureBuiltInIcons() {
  static const bool registered = (registerBuiltInIcons(), true);
  Q_UNUSED(registered);
}

QIcon icon(int index) {
  if (index < 0 || index >= kCount) return {};
  ensureBuiltInIcons();
  const QIcon builtIn(QStringLiteral(":/icons/%1.png").arg(index, 2, 10, QLatin1Char('0')));
  return QIcon::fromTheme(QString::fromLatin1(kThemeNames[index]), builtIn);
}

QIcon programIcon() {
  ensureBuiltInIcons();
  return QIcon(QStringLiteral(":/icons/corvane.png"));
}

}  // namespace mainimagelist
