/*
 * Keeps one QFileSystemWatcher on the wanted files and their folders. setFiles replaces both sets,
 * and each change event re-adds any wanted file the system watcher dropped before emitting
 * fileMayHaveChanged.
 */
#include "editor/FileChangeWatcher.h"

#include <QFileInfo>

#include "base/Paths.h"

FileChangeWatcher::FileChangeWatcher(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileChangeWatcher::onFileChanged);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileChangeWatcher::onFolderChanged);
}

void FileChangeWatcher::setFiles(const QStringList& files) {
  QSet<QString> wanted;
  QSet<QString> folders;
  for (const QString& file : files) {
    // Empty names, which belong to documents with no file, are skipped.
    if (file.isEmpty()) continue;
    wanted.insert(file);
    folders.insert(paths::folderOf(file));
  }
  QStringList unwanted;
  // A watched path is let go only when it is neither a wanted file nor the folder of one.
  for (const QString& path : watcher_.files() + watcher_.directories())
    if (!wanted.contains(path) && !folders.contains(path)) unwanted << path;
  if (!unwanted.isEmpty()) watcher_.removePaths(unwanted);
  wanted_ = wanted;
  for (const QString& file : std::as_const(wanted_)) watchAgain(file);
  for (const QString& folder : std::as_const(folders))
    if (!watcher_.directories().contains(folder) && QFileInfo(folder).isDir()) watcher_.addPath(folder);
}

// A file replaced by a rename or deleted drops out of the system watcher.
void FileChangeWatcher::watchAgain(const QString& file) {
  // The file is re-added only when it exists as a file again; a deleted one stays unwatched until
  // its folder's next event.
  if (!watcher_.files().contains(file) && QFileInfo(file).isFile()) watcher_.addPath(file);
}

void FileChangeWatcher::onFileChanged(const QString& file) {
  if (!wanted_.contains(file)) return;
  watchAgain(file);
  emit fileMayHaveChanged(file, true);
}

void FileChangeWatcher::onFolderChanged(const QString& folder) {
  // A listener may ask the user and change the set meanwhile.
  const QSet<QString> files = wanted_;
  // Only files in the changed folder are reported, with contentEvent set to false.
  for (const QString& file : files) {
    if (paths::folderOf(file) != folder) continue;
    watchAgain(file);
    emit fileMayHaveChanged(file, false);
  }
}
