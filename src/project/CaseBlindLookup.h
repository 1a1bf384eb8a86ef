#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace projectpaths {

// Finds files by names whose letter case is ignored, as Windows does. Each
// folder is listed once for the lookup's life, so looking up every entry of
// a large project costs one listing per folder, not one system call per
// entry.
class CaseBlindLookup {
 public:
  // Names above the nearest folder that a path shares with `knownFolder`
  // (an existing folder, the project's) are taken as they are.
  explicit CaseBlindLookup(const QString& knownFolder);

  // The files `path` (normalised and absolute, as `paths::absoluteFile`
  // gives it) names: itself when its folder's listing shows a file
  // of exactly that name, else the files whose names differ from it only in
  // letter case. Stops after `limit` files: callers only need to know
  // whether one file matches. Missing entries cost no system call, so a
  // project listing a million of them loads in seconds.
  QStringList filesNamed(const QString& path, int limit = 2);

 private:
  // A folder's entries of one kind, by lower-cased name.
  using Listing = QMultiHash<QString, QString>;
  const Listing& listing(const QString& folder, bool files);
  const QStringList& foldersIgnoringCase(const QString& folder);
  bool unlistable(const QString& folder);
  void collectFolders(const QString& folder, const QStringList& names, qsizetype index, QStringList* found);

  QString knownFolder_;
  QHash<QString, Listing> files_;
  QHash<QString, Listing> folders_;
  QHash<QString, QStringList> folderMatches_;
  // Folders that exist but cannot be listed: their files may still be opened.
  QHash<QString, bool> unlistable_;
};

}  // namespace projectpaths
