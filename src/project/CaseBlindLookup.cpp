#include "project/CaseBlindLookup.h"

#include <QDir>
#include <QFileInfo>

#include "base/Paths.h"

namespace projectpaths {

namespace {

// Folders are keyed without their last '/', the root as an empty text.
QString folderKey(const QString& path, qsizetype* cut) {
  *cut = path.lastIndexOf('/');
  return path.left(*cut);
}

// The nearest folder at or above `folder` that holds `path`.
QString commonFolder(QString folder, const QString& path) {
  while (!folder.isEmpty() && folder != QLatin1String("/") && !path.startsWith(folder + '/'))
    folder = paths::folderOf(folder);
  return folder.isEmpty() ? QStringLiteral("/") : folder;
}

// A path whose folders exist in many letter cases could make the search
// branch at every level; a handful of candidates is all a caller can use.
constexpr qsizetype kMostFolderMatches = 16;

}  // namespace

CaseBlindLookup::CaseBlindLookup(const QString& knownFolder) : knownFolder_(paths::normalize(knownFolder)) {}

const CaseBlindLookup::Listing& CaseBlindLookup::listing(const QString& folder, bool files) {
  QHash<QString, Listing>& cache = files ? files_ : folders_;
  auto it = cache.find(folder);
  if (it != cache.end()) return *it;
  // Files without QDir::System: FIFOs, devices and broken links are no files.
  const QDir::Filters kinds =
      files ? QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot : QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  Listing entries;
  for (const QString& entry : QDir(folder.isEmpty() ? QStringLiteral("/") : folder).entryList(kinds, QDir::Name))
    entries.insert(entry.toLower(), entry);
  return *cache.insert(folder, entries);
}

void CaseBlindLookup::collectFolders(const QString& folder, const QStringList& names, qsizetype index,
                                     QStringList* found) {
  if (index == names.size()) {
    *found << folder;
    return;
  }
  const QString key = names[index].toLower();
  const Listing& entries = listing(folder, false);
  for (auto it = entries.constFind(key); it != entries.cend() && it.key() == key; ++it) {
    if (found->size() >= kMostFolderMatches) return;
    collectFolders(folder + '/' + it.value(), names, index + 1, found);
  }
}

// The folders that `folder` names when letter case is ignored; worked out
// once per folder, as a project's entries share a few folders.
const QStringList& CaseBlindLookup::foldersIgnoringCase(const QString& folder) {
  auto it = folderMatches_.find(folder);
  if (it != folderMatches_.end()) return *it;
  const QString base = commonFolder(knownFolder_, folder + QStringLiteral("/_"));
  const QString start = base == QLatin1String("/") ? QString() : base;
  const QStringList names = folder.mid(start.size() + 1).split('/', Qt::SkipEmptyParts);
  QStringList found;
  if (folder.size() <= start.size())
    found << folder;
  else
    collectFolders(start, names, 0, &found);
  return *folderMatches_.insert(folder, found);
}

bool CaseBlindLookup::unlistable(const QString& folder) {
  auto known = unlistable_.find(folder);
  if (known == unlistable_.end()) {
    const QFileInfo info(folder.isEmpty() ? QStringLiteral("/") : folder);
    known = unlistable_.insert(folder, info.isDir() && !info.isReadable());
  }
  return *known;
}

QStringList CaseBlindLookup::filesNamed(const QString& path, int limit) {
  const auto onlyIfFile = [&path] { return QFileInfo(path).isFile() ? QStringList{path} : QStringList{}; };
  if (!path.startsWith('/')) return onlyIfFile();
  qsizetype cut = 0;
  const QString folder = folderKey(path, &cut);
  const QStringView name = QStringView(path).mid(cut + 1);
  if (name.isEmpty()) return {};
  if (unlistable(folder)) return onlyIfFile();
  const QString key = name.toString().toLower();
  const Listing& exact = listing(folder, true);
  for (auto it = exact.constFind(key); it != exact.cend() && it.key() == key; ++it)
    if (it.value() == name) return {path};
  QStringList found;
  for (const QString& match : foldersIgnoringCase(folder)) {
    const Listing& entries = listing(match, true);
    for (auto it = entries.constFind(key); it != entries.cend() && it.key() == key; ++it) {
      if (found.size() >= limit) return found;
      found << match + '/' + it.value();
    }
  }
  return found;
}

}  // namespace projectpaths
