/*
 * Wraps registerLibrary for Qt callers. RegisterComponent turns a path into the system's file-name
 * encoding and registers in this process. isolatedRegister runs the probe with the limit and the
 * path and maps how it ended to a result code; it falls back to this process when the probe is not
 * executable or does not start. defaultProbePath picks the probe program, and registrationMessage
 * turns codes into the texts shown.
 */
#include "plugins/ComponentRegistration.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace components {

int RegisterComponent(const QString& path, std::chrono::milliseconds limit) {
  if (path.isEmpty()) return NoFileName;
  return registerLibrary(QFile::encodeName(path).constData(), limit);
}

int isolatedRegister(const QString& path, const QString& probe, std::chrono::milliseconds limit) {
  if (path.isEmpty()) return NoFileName;
  if (!QFileInfo(probe).isExecutable()) return RegisterComponent(path, limit);
  QProcess process;
  // The probe's output goes straight to this process's own output instead of being buffered
  // unread.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  // Argument order matches the probe's command line: LIMIT_MS, then LIBRARY.
  process.start(probe, {QString::number(limit.count()), path});
  if (!process.waitForStarted()) return RegisterComponent(path, limit);
  // The probe ends by itself once the limit has passed; the margin covers
  // loading the library and starting the process.
  const int grace = 5000;
  // With the default limit of 10000 ms the IDE waits up to 15000 ms before it gives up on the
  // probe.
  if (!process.waitForFinished(int(limit.count()) + grace)) {
    process.kill();
    // Waits again after the kill so the child is reaped before returning.
    process.waitForFinished();
    return TimedOut;
  }
  if (process.exitStatus() == QProcess::CrashExit) return Crashed;
  // A normal exit carries the probe's result code as its exit code.
  return process.exitCode();
}

QString defaultProbePath() {
  // Beside the executable in a program folder; under libexec once installed.
  const QString folder = QCoreApplication::applicationDirPath();
  const QString beside = folder + QStringLiteral("/corvane-plugin-probe");
  if (QFileInfo(beside).isExecutable()) return beside;
  // Returned even when missing; isolatedRegister then falls back to registering in this process.
  return folder + QStringLiteral("/../libexec/corvane/corvane-plugin-probe");
}

QString registrationMessage(int code, Folder folder) {
  switch (code) {
    // The two texts differ only in a trailing space.
    case LoadFailed:
      return folder == Folder::Related ? QStringLiteral("File Could Not Be Loaded Into Memory Space ")
                                       : QStringLiteral("File Could Not Be Loaded Into Memory Space");
    case NoRegisterEntry:
      return QStringLiteral("Not A Valid ActiveX Component");
    case TimedOut:
    case Crashed:
      return QStringLiteral("ActiveX Component Registration Failed");
    case NoFileName:
      return QStringLiteral("No File Provided");
    // Registered and ThreadFailed land here, so neither shows a message.
    default:
      return {};
  }
}

}  // namespace components
