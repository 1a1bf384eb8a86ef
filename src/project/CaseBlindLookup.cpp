#include "project/CaseBlindLookup.h"

#include <QDir>

#include "base/Paths.h"

namespace projectpaths {

namespace {

// The nearest folder at or above `folder` that holds `path`.
QString commonFolder(QString folder, const QString& path) {
  while (!folder.isEmpty() && folder != QLatin1String("/") && !path.startsWith(folder + '/'))
    folder = paths::folderOf(folder);
  return folder.isEmpty() ? QStringLiteral("/") : folder;
}

}  // namespace

const CaseBlindLookup::Listing& CaseBlindLookup::listing(const QString& folder, bool files) {
  QHash<QString, Listing>& cache = files ? files_ : folders_;
  auto it = cache.find(folder);
  if (it != cache.end()) return *it;
  const QDir::Filters kinds = (files ? QDir::Files : QDir::Dirs) | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  Listing entries;
  for (const QString& entry : QDir(folder.isEmpty() ? QStringLiteral("/") : folder).entryList(kinds, QDir::Name))
    entries.insert(entry.toLower(), entry);
  return *cache.insert(folder, entries);
}

void CaseBlindLookup::collectMatches(const QString& folder, const QStringList& names, qsizetype index, int limit,
                                     QStringList* found) {
  const bool last = index == names.size() - 1;
  const Listing& entries = listing(folder, last);
  for (auto it = entries.constFind(names[index].toLower()); it != entries.cend() && it.key() == names[index].toLower(); ++it) {
    if (found->size() >= limit) return;
    const QString path = folder + '/' + it.value();
    if (last)
      *found << path;
    else
      collectMatches(path, names, index + 1, limit, found);
  }
}

QStringList CaseBlindLookup::filesIgnoringCase(const QString& knownFolder, const QString& absolutePath, int limit) {
  const QString path = paths::normalize(absolutePath);
  if (!path.startsWith('/')) return {};
  const QString base = commonFolder(paths::normalize(knownFolder), path);
  const QString rest = base == QLatin1String("/") ? path.mid(1) : path.mid(base.size() + 1);
  const QStringList names = rest.split('/', Qt::SkipEmptyParts);
  QStringList found;
  if (!names.isEmpty()) collectMatches(base == QLatin1String("/") ? QString() : base, names, 0, limit, &found);
  return found;
}

}  // namespace projectpaths
