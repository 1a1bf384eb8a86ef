/*
 * Wraps the POSIX calls that place each started program in its own process group and later kill
 * that group.
 */
#include "toolchain/FenixProcess.h"

#include <QProcess>
#include <csignal>
#include <unistd.h>

namespace fenixprocess {

void leadOwnGroup(QProcess& process) {
  // The modifier runs in the child before exec; setpgid(0, 0) makes the child's group id equal to
  // its own pid.
  process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void leadOwnGroupInBackground(QProcess& process) {
  process.setChildProcessModifier([] {
    ::setpgid(0, 0);
    [[maybe_unused]] const int niceness = ::nice(10);
  });
}

void killGroup(QProcess& process) {
  const qint64 pid = process.processId();
  // A negative pid addresses the whole group; a pid of 0 means the process never started, so only
  // QProcess's kill runs.
  if (pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
  process.kill();
}

QString startFailureReason(const QProcess& process) {
  const QString text = process.errorString();
  const qsizetype colon = text.indexOf(QLatin1String(": "));
  // "execve: Permission denied" gives "Permission denied"; a text whose part before ": " holds a
  // space is kept whole.
  return colon > 0 && !text.left(colon).contains(' ') ? text.mid(colon + 2) : text;
}

}  // namespace fenixprocess
