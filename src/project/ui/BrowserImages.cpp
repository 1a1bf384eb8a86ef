#include "project/ui/BrowserImages.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QHash>
#include <QStyle>
#include <functional>

#include "base/ui/DeferredIcon.h"
#include "project/ProjectBrowserTree.h"

namespace browserimages {

namespace {

using MakeIcon = std::function<QIcon()>;

// The theme's icon; the fallback is made only when the theme has none (the
// style's pictures are read from several files each).
QIcon themed(const char* name, const MakeIcon& fallback) {
  const QString themeName = QString::fromLatin1(name);
  return QIcon::hasThemeIcon(themeName) ? QIcon::fromTheme(themeName) : fallback();
}

MakeIcon standard(QStyle::StandardPixmap pixmap) {
  return [pixmap] { return QApplication::style()->standardIcon(pixmap); };
}

MakeIcon provided(QFileIconProvider::IconType type) {
  return [type] { return QFileIconProvider().icon(type); };
}

QIcon make(int index) {
  using namespace browserimage;
  const MakeIcon file = provided(QFileIconProvider::File);
  const MakeIcon folder = provided(QFileIconProvider::Folder);
  switch (index) {
    case ClosedFolder: return folder();
    case OpenFolder: return themed("folder-open", folder);
    case ImageFile: return themed("image-x-generic", file);
    case SourceFile: return themed("text-x-script", [&file] { return themed("text-x-generic", file); });
    case GraphicsLibrary: return themed("package-x-generic", file);
    case OtherFile: return themed("text-x-generic", file);
    case Add: return themed("list-add", standard(QStyle::SP_FileDialogNewFolder));
    case Remove: return themed("list-remove", standard(QStyle::SP_TrashIcon));
    case Refresh: return themed("view-refresh", standard(QStyle::SP_BrowserReload));
    case Project: return themed("folder-development", standard(QStyle::SP_DirHomeIcon));
    case ViewMode: return themed("view-list-tree", standard(QStyle::SP_FileDialogDetailedView));
    case PathView: return themed("folder", folder);
    case FontFile: return themed("font-x-generic", standard(QStyle::SP_FileDialogListView));
    case MusicFile: return themed("audio-x-generic", standard(QStyle::SP_MediaVolume));
    case SoundFile: return themed("audio-x-generic", standard(QStyle::SP_MediaVolume));
    case PaletteFile: return themed("preferences-desktop-color", file);
    default: return {};
  }
}

}  // namespace

// Made once per run: a rebuild of a big project asks for the same few icons
// thousands of times. Every one of them asks the theme (the style's own
// pictures too), so each is looked up only when first drawn.
QIcon icon(int index) {
  static QHash<int, QIcon> made;
  if (const auto found = made.constFind(index); found != made.cend()) return *found;
  return *made.insert(index, deferredicon::make([index] { return make(index); }));
}

}  // namespace browserimages
