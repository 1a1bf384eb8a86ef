/*
 * Classifies a path with stat, which follows symbolic links. Anything that is not a regular file,
 * folder, pipe or socket is reported as a device.
 */
#include "base/RegularFile.h"

#include <QFile>
#include <sys/stat.h>

namespace regularfile {

QString problem(const QString& path) {
  struct stat status {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) return QStringLiteral("not found");
  if (S_ISREG(status.st_mode)) return {};
  if (S_ISDIR(status.st_mode)) return QStringLiteral("not a file (a folder)");
  if (S_ISFIFO(status.st_mode)) return QStringLiteral("not a file (a named pipe)");
  if (S_ISSOCK(status.st_mode)) return QStringLiteral("not a file (a socket)");
  return QStringLiteral("not a file (a device)");
}

}  // namespace regularfile
