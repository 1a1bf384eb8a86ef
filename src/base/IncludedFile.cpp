/*
 * Makes at most two tries. The first is the written path, unless it has a drive prefix, with
 * relative paths joined to the program folder. The second is only its last name, inside the
 * program folder.
 */
#include "base/IncludedFile.h"

#include <QDir>
#include <QFileInfo>

#include "base/Paths.h"

QString includedFile(const QString& programFolder, const QString& written,
                     const std::function<bool(const QString&)>& isFile) {
  const QString path = paths::toSlashes(written);
  if (!paths::hasDrivePrefix(path)) {
    const QString named = QDir::cleanPath(path.startsWith(u'/') ? path : programFolder + u'/' + path);
    if (isFile(named)) return named;
  }
  const QString name = paths::fileName(path);
  // Without this check, an empty name would make the second try test the program folder itself.
  if (name.isEmpty()) return {};
  const QString byName = QDir::cleanPath(programFolder + u'/' + name);
  return isFile(byName) ? byName : QString();
}

QString includedFile(const QString& programFolder, const QString& written) {
  return includedFile(programFolder, written, [](const QString& path) { return QFileInfo(path).isFile(); });
}
