/*
 * Converts between the paths a project stores and absolute paths, taking the project folder as the
 * base for relative ones.
 */
#include "project/ProjectPaths.h"

#include "base/Paths.h"

namespace projectpaths {

namespace {

bool isShare(const QString& path) { return path.startsWith(QLatin1String("\\\\")); }
bool isNativeAbsolute(const QString& path) { return path.startsWith('/'); }

}  // namespace

bool isStoredAbsolute(const QString& path) {
  return isNativeAbsolute(path) || paths::hasDrivePrefix(path) || isShare(path);
}

QString makeRelative(const QString& projectFolder, const QString& file) {
  if (!isNativeAbsolute(file)) return file;
  const QString normalized = paths::normalize(file);
  if (projectFolder.isEmpty()) return normalized;
  const QString folder = paths::normalize(projectFolder);
  if (normalized == folder) return {};
  // The trailing '/' stops "/p/ab" from matching the folder "/p/a"; with that folder,
  // "/p/a/src/x.prg" becomes "src\x.prg".
  const QString prefix = folder.endsWith('/') ? folder : folder + '/';
  if (!normalized.startsWith(prefix)) return normalized;
  return normalized.mid(prefix.size()).replace('/', '\\');
}

QString absolute(const QString& projectFolder, const QString& path) {
  if (paths::hasDrivePrefix(path) || isShare(path)) return path;
  if (isNativeAbsolute(path)) return paths::normalize(path);
  // A leading '\' means relative to the project folder, so it is dropped before the path is
  // resolved.
  const QString rest = path.startsWith('\\') ? path.mid(1) : path;
  if (projectFolder.isEmpty()) return paths::normalize(rest);
  return paths::absoluteFile(rest, projectFolder);
}

}  // namespace projectpaths
