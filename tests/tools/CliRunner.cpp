/*
 * Starts the built corvane-cli with the given arguments and collects its exit code, standard
 * output and standard error once it ends.
 */
#include "tools/CliRunner.h"

#include <QProcess>

CliRun runCli(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral(CORVANE_BUILD_PROGRAM_DIR "/corvane-cli"), args);
  CliRun run;
  if (!process.waitForFinished(60000)) return run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}
