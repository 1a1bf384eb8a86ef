/*
 * Normalises paths by turning backslashes into slashes, then lets QDir::cleanPath fold "." and
 * "..". fileName, folderOf and extension all cut at the last '/' of that slashed form.
 */
#include "base/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace paths {

QString toSlashes(const QString& path) {
  // Most paths have no backslash: sharing them saves a copy per call.
  if (!path.contains('\\')) return path;
  return QString(path).replace('\\', '/');
}

bool hasDrivePrefix(const QString& path) {
  // Only an ASCII letter counts, so "C:" and "c:x" pass but "é:" does not.
  return path.size() >= 2 && path[1] == ':' && path[0].isLetter() && path[0].unicode() < 128;
}

bool isAbsolute(const QString& path) {
  return path.startsWith('/') || path.startsWith(QLatin1String("\\\\")) || hasDrivePrefix(path);
}

QString normalize(const QString& path) {
  if (path.isEmpty()) return path;
  return QDir::cleanPath(toSlashes(path));
}

QString absoluteFile(const QString& path, const QString& base) {
  if (path.isEmpty() && base.isEmpty()) return path;
  const QString slashed = toSlashes(path);
  // Only a leading '/' (after slashing) counts as absolute here; any other path, a "C:x" included,
  // is joined onto the base.
  if (slashed.startsWith('/')) return QDir::cleanPath(slashed);
  return QDir::cleanPath((base.isEmpty() ? QDir::currentPath() : toSlashes(base)) + '/' + slashed);
}

bool samePath(const QString& a, const QString& b) { return normalize(a) == normalize(b); }

QString fileName(const QString& path) {
  const QString slashed = toSlashes(path);
  return slashed.mid(slashed.lastIndexOf('/') + 1);
}

QString folderOf(const QString& path) {
  const QString slashed = toSlashes(path);
  const qsizetype cut = slashed.lastIndexOf('/');
  if (cut < 0) return {};
  // A path such as "/a.prg" has its separator at index 0, so its folder is the root, not an empty
  // text.
  if (cut == 0) return QStringLiteral("/");
  return slashed.left(cut);
}

QString LongPathName(const QString& path) { return QFileInfo::exists(path) ? path : QString(); }

QString extension(const QString& path) {
  const QString name = fileName(path);
  const qsizetype dot = name.lastIndexOf('.');
  return dot < 0 ? QString() : name.mid(dot + 1);
}

}  // namespace paths
