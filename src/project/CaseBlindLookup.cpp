#include "project/CaseBlindLookup.h"

#include <QDir>
#include <QFileInfo>

#include "base/Paths.h"

namespace projectpaths {

namespace {

// The nearest folder at or above `folder` that holds `path`.
QString commonFolder(QString folder, const QString& path) {
  while (!folder.isEmpty() && folder != QLatin1String("/") && !path.startsWith(folder + '/'))
    folder = paths::folderOf(folder);
  return folder.isEmpty() ? QStringLiteral("/") : folder;
}

void collectMatches(const QString& folder, const QStringList& names, qsizetype index, int limit, QStringList* found) {
  const bool last = index == names.size() - 1;
  const QDir::Filters kinds = (last ? QDir::Files : QDir::Dirs) | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (const QString& entry : QDir(folder.isEmpty() ? QStringLiteral("/") : folder).entryList(kinds)) {
    if (found->size() >= limit) return;
    if (entry.compare(names[index], Qt::CaseInsensitive) != 0) continue;
    const QString path = folder + '/' + entry;
    if (last)
      *found << path;
    else
      collectMatches(path, names, index + 1, limit, found);
  }
}

}  // namespace

QStringList filesIgnoringCase(const QString& knownFolder, const QString& absolutePath, int limit) {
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
