#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace projectpaths {

// Finds files by names whose letter case is ignored, as Windows does. Each
// folder is listed once for the lookup's life, so looking up every entry of
// a large project costs one listing per folder, not one per entry.
class CaseBlindLookup {
 public:
  // The files that `absolutePath` names when the letter case of its names
  // is ignored. Names above the nearest folder that `absolutePath` shares
  // with `knownFolder` (an existing folder, the project's) are taken as they
  // are. Stops after `limit` files: callers only need to know whether one
  // file matches.
  QStringList filesIgnoringCase(const QString& knownFolder, const QString& absolutePath, int limit = 2);

 private:
  // A folder's entries of one kind, by lower-cased name.
  using Listing = QMultiHash<QString, QString>;
  const Listing& listing(const QString& folder, bool files);
  void collectMatches(const QString& folder, const QStringList& names, qsizetype index, int limit, QStringList* found);

  QHash<QString, Listing> files_;
  QHash<QString, Listing> folders_;
};

}  // namespace projectpaths
