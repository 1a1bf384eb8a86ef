#pragma once

#include <QByteArray>
#include <QStringList>

// One run of the built corvane-cli, in this process's environment.
struct CliRun {
  int exitCode = -1;  // -1 when it crashed or did not end within a minute
  QByteArray out;
  QByteArray err;
};

CliRun runCli(const QStringList& args);
