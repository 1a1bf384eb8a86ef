/*
 * Turns a project's file list into a flat list of browser nodes: index 0 is the bold project root,
 * and each node holds its parent's index and its children's indices. TreeBuilder owns the list. In
 * the path view each entry is split on '\\' or '/' into shared folder nodes ending in a file node.
 * In the category view each category gets a folder under the root, followed by Other Files, and
 * each file goes under the first category that lists its extension. browserFileImage picks a
 * file's icon from its extension.
 */
#include "project/ProjectBrowserTree.h"

#include <QHash>

#include "base/Paths.h"
#include "project/cProject.h"

namespace {

using namespace browserimage;

bool isSeparator(QChar c) { return c == '\\' || c == '/'; }

class TreeBuilder {
 public:
  explicit TreeBuilder(const cProject& project) : project_(project) {
    BrowserNode root;
    root.key = QStringLiteral("?p");
    // A project named "Demo" stored in "/x/demo.cpj" shows as "Demo (demo.cpj)".
    root.text = project.projectName() + QStringLiteral(" (") + paths::fileName(project.filename()) + ')';
    root.image = root.selectedImage = Project;
    root.bold = true;
    nodes_ << root;
  }

  // Moves the list out, leaving the builder empty, so it is called once, at the end.
  QList<BrowserNode> take() { return std::move(nodes_); }

  int add(int parent, BrowserNode node) {
    node.parent = parent;
    nodes_ << std::move(node);
    // Nodes are only appended, so an index stays valid for the builder's life.
    const int index = nodes_.size() - 1;
    // The parent must already be in the list; the root is always index 0.
    nodes_[parent].children << index;
    return index;
  }

  int addFolder(int parent, const QString& key, const QString& text) {
    BrowserNode node;
    node.key = key;
    node.text = text;
    node.image = ClosedFolder;
    node.selectedImage = OpenFolder;
    return add(parent, std::move(node));
  }

  void addFile(int parent, const QString& entry, const QString& text) {
    const int image = browserFileImage(paths::extension(text));
    BrowserNode node;
    node.key = entry;
    node.text = text;
    node.image = image;
    // Only a folder image changes when selected; file images stay the same.
    node.selectedImage = image == ClosedFolder ? OpenFolder : image;
    // A name without an extension shows as a folder and opens nothing.
    node.isFile = image != ClosedFolder;
    // Compared as absolute paths, so a relative and an absolute spelling of the main source both
    // match.
    node.bold = node.isFile && isMainSource(entry);
    add(parent, std::move(node));
  }

  // One chain of folder nodes per entry, shared between entries, ending in
  // the file node. Every node's key is the entry up to its own name.
  void addPathEntry(const QString& entry) {
    int parent = 0;
    qsizetype start = 0;
    // A native absolute path starts at a "/" node.
    if (entry.startsWith('/')) {
      // Every absolute entry shares this one "/" node.
      parent = folderNode(parent, QStringLiteral("/"), QStringLiteral("/"));
      start = 1;
    }
    // For "src\\game.prg": "src" ends before the end, so it becomes folder node "src"; "game.prg"
    // reaches the end and becomes the file node. Empty parts from "a//b" are skipped, and with a
    // trailing separator as in "a/" no file node is made.
    while (start < entry.size()) {
      qsizetype end = start;
      while (end < entry.size() && !isSeparator(entry[end])) ++end;
      const QString part = entry.mid(start, end - start);
      if (!part.isEmpty()) {
        if (end >= entry.size())
          addFile(parent, entry, part);
        else
          parent = folderNode(parent, entry.left(end), part);
      }
      start = end + 1;
    }
  }

 private:
  int folderNode(int parent, const QString& key, const QString& text) {
    // Keyed by the path prefix, so "a/x" and "b/x" get separate nodes while repeated prefixes are
    // shared.
    if (const auto found = folders_.constFind(key); found != folders_.cend()) return *found;
    const int index = addFolder(parent, key, text);
    folders_.insert(key, index);
    return index;
  }

  bool isMainSource(const QString& entry) const {
    // With no main source set, no file is bold.
    return !project_.mainSource().isEmpty() &&
           paths::samePath(project_.AbsolutePath(entry), project_.AbsolutePath(project_.mainSource()));
  }

  const cProject& project_;
  QList<BrowserNode> nodes_;
  QHash<QString, int> folders_;
};

bool listsExtension(const cCatViewFolder& category, const QString& extension) {
  // Matched without regard to case, so extension "PRG" matches "*.prg".
  const QString pattern = QStringLiteral("*.") + extension;
  for (int i = 0; i < category.ExtCount(); ++i)
    if (category.Ext(i).compare(pattern, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The first category that lists the extension, or null.
const cCatViewFolder* categoryOf(const cProject& project, const QString& extension) {
  // A file with no extension goes to Other Files.
  if (extension.isEmpty()) return nullptr;
  for (const cCatViewFolder& category : project.Categories())
    if (listsExtension(category, extension)) return &category;
  return nullptr;
}

void buildCategories(const cProject& project, TreeBuilder& tree) {
  QHash<const cCatViewFolder*, int> nodes;
  for (const cCatViewFolder& category : project.Categories())
    nodes.insert(&category, tree.addFolder(0, category.Name(), category.Name()));
  const int others = tree.addFolder(0, QStringLiteral("Other Files"), QStringLiteral("Other Files"));
  // Files in their project order under each category; a file whose
  // extension two categories list stands under the first.
  for (const QString& entry : project.Files()) {
    const QString absolute = project.AbsolutePath(entry);
    const cCatViewFolder* category = categoryOf(project, paths::extension(absolute));
    // The node shows only the file name, while its key is the entry as the project stores it.
    tree.addFile(category ? nodes.value(category) : others, entry, paths::fileName(absolute));
  }
}

}  // namespace

int browserFileImage(const QString& extension) {
  // Icons depend only on the extension, not on the project's categories, so "fgc" gets the
  // graphics icon in any view.
  static const QHash<QString, int> images = {
      {"prg", SourceFile},  {"inc", SourceFile},      {"h", SourceFile},        {"map", ImageFile},
      {"fbm", ImageFile},   {"png", ImageFile},       {"fpg", GraphicsLibrary}, {"fgc", GraphicsLibrary},
      {"mod", MusicFile},   {"it", MusicFile},        {"xm", MusicFile},        {"mid", MusicFile},
      {"ogg", MusicFile},   {"pal", PaletteFile},     {"fnt", FontFile},        {"wav", SoundFile},
  };
  // The folder image marks the node as no file in addFile, so it opens nothing.
  if (extension.isEmpty()) return ClosedFolder;
  // Unknown extensions such as "txt" get the generic file image.
  return images.value(extension.toLower(), OtherFile);
}

QList<BrowserNode> buildBrowserTree(const cProject& project, BrowserView view) {
  TreeBuilder tree(project);
  // Only the path view builds folders from the entries' own paths.
  if (view == BrowserView::Path) {
    for (const QString& entry : project.Files()) tree.addPathEntry(entry);
  } else {
    buildCategories(project, tree);
  }
  return tree.take();
}
