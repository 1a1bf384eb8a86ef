/*
 * Manages the private folders of background checks. make() creates one under baseFolder() whose
 * name carries the prefix and this process id. remove() deletes such a folder without following
 * links. removeStale() finds prefixed folders whose process no longer runs. ownerOf reads the id
 * back from a name, and isOwnFolder uses lstat so that a link is never taken for a folder.
 */
#include "toolchain/CheckFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace checkfolder {
namespace {

bool isOwnFolder(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
  // lstat reports a link as a link, so a link to a folder fails S_ISDIR; folders of other users
  // fail the uid test.
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

// Signal 0 sends nothing; EPERM means the process exists but belongs to another user, so it still
// counts as running.
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The process id in "corvane-check-<pid>-<random>", or 0.
pid_t ownerOf(const QString& name) {
  const QString rest = name.mid(int(std::strlen(kPrefix)));
  const qsizetype dash = rest.indexOf(u'-');
  // "corvane-check-123-abc" leaves "123-abc", dash at 3, pid 123; with no dash, or a dash first, 0
  // is returned and callers skip the name.
  if (dash <= 0) return 0;
  bool ok = false;
  const qint64 pid = rest.left(dash).toLongLong(&ok);
  // A number that is not positive or doesn't fit pid_t gives 0 rather than a wrapped id.
  return ok && pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

}  // namespace

QString baseFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) &&
      ::access(QFile::encodeName(runtime).constData(), W_OK | X_OK) == 0 && QFileInfo(runtime).isDir())
    return QDir::cleanPath(runtime);
  return QStringLiteral("/tmp");
}

QString make(QString* error) {
  QByteArray pattern = QFile::encodeName(baseFolder() + '/' + QLatin1String(kPrefix)) +
                       QByteArray::number(qint64(::getpid())) + "-XXXXXX";
  // mkdtemp makes the folder with mode 0700.
  if (::mkdtemp(pattern.data()) == nullptr) {
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return {};
  }
  return QFile::decodeName(pattern);
}

bool remove(const QString& folder) {
  if (folder.isEmpty() || !QFileInfo(folder).fileName().startsWith(QLatin1String(kPrefix))) return false;
  // Already gone counts as removed; a dangling link fails exists() but is still a link, so it goes
  // on to be removed.
  if (!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink()) return true;
  // A link or file standing at the name is removed as one entry and never descended into.
  if (!isOwnFolder(folder)) return QFile::remove(folder);
  QDir(folder).removeRecursively();
  return !QFileInfo::exists(folder);
}

int removeStale() {
  const QDir base(baseFolder());
  int removed = 0;
  // The prefix is compared by hand: a name filter is compiled into a regular
  // expression, which costs more than listing the folder.
  QStringList names;
  QDirIterator entries(base.path(), QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
  while (entries.hasNext()) {
    const QString name = entries.nextFileInfo().fileName();
    if (name.startsWith(QLatin1String(kPrefix))) names.append(name);
  }
  for (const QString& name : names) {
    const pid_t owner = ownerOf(name);
    // Names without an id, this process's own folders and those of running processes are left
    // alone.
    if (owner == 0 || owner == ::getpid() || processRuns(owner)) continue;
    const QString path = base.filePath(name);
    if (isOwnFolder(path) && remove(path)) ++removed;
  }
  return removed;
}

}  // namespace checkfolder
