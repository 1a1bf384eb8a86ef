/*
 * Finds the program folder and resolves shipped and settings files below it, matching each path
 * component without regard to letter case. resource tries the program folder, then
 * ../share/corvane, then falls back to the program-folder spelling without checking it exists.
 * settingsFile uses the program folder only when that folder is writable, else the per-user config
 * folder.
 */
#include "base/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace programfolder {

QString path() {
  const QString home = qEnvironmentVariable("CORVANE_HOME");
  if (!home.isEmpty()) return QDir::cleanPath(home);
  return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

QString findCaseInsensitive(const QString& base, const QString& relative) {
  QString current = base;
  const QStringList parts = QString(relative).replace('\\', '/').split('/', Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    const QString exact = current + '/' + part;
    // The exact spelling is tried first, so the folder is listed only when it differs. When
    // several entries match apart from case, the first one the listing returns is taken.
    if (QFileInfo::exists(exact)) {
      current = exact;
      continue;
    }
    QString found;
    const QStringList entries =
        QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
      if (entry.compare(part, Qt::CaseInsensitive) == 0) {
        found = entry;
        break;
      }
    }
    if (found.isEmpty()) return {};
    current += '/' + found;
  }
  return current;
}

QString resource(const QString& relative) {
  const QString local = findCaseInsensitive(path(), relative);
  if (!local.isEmpty()) return local;
  const QString shared = QDir::cleanPath(path() + "/../share/corvane");
  const QString installed = findCaseInsensitive(shared, relative);
  if (!installed.isEmpty()) return installed;
  return path() + '/' + QString(relative).replace('\\', '/');
}

QString settingsFile(const QString& fileName) {
  const QString folder = path();
  const QString existing = findCaseInsensitive(folder, fileName);
  QFileInfo folderInfo(folder);
  // Writability of the folder decides, not that of an existing file; an existing file keeps its
  // spelling on disk.
  if (folderInfo.isWritable()) return existing.isEmpty() ? folder + '/' + fileName : existing;
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/corvane";
  QDir().mkpath(config);
  return config + '/' + fileName;
}

}  // namespace programfolder
