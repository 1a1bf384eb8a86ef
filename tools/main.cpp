// corvane-cli: the IDE's own code run on files, for scripts and build servers.
#include <QCoreApplication>
#include <cstdio>

#include "CommandList.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  CliIo io{out, err};
  CliCommandGroup root(QStringLiteral("corvane-cli"),
                       QStringLiteral("Runs the Corvane IDE's own code on files, without windows."), allCliCommands());
  const int code = root.run(QStringLiteral("corvane-cli"), app.arguments().mid(1), io);
  out.flush();
  err.flush();
  return code;
}
