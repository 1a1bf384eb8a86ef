#pragma once

#include <QTextStream>
#include <optional>

#include "CliCommand.h"
#include "toolchain/ToolchainSettings.h"

class CliToolchainHost;
class UserInterface;

// What `compile` and `run` share: the source and project named on the
// command line, and how a compilation that gave no program is reported.

// SOURCE made absolute, and the settings of --project FILE.cvp when given.
struct CliSource {
  QString file;
  OptionalProject project;
  bool trustProject = false;  // --trust-project
};

// Nothing when SOURCE is no file or the project can not be opened; the
// reason has been printed then (the loader's own words through `ui`).
std::optional<CliSource> readCliSource(const CliArguments& parsed, UserInterface& ui, QTextStream& err);

// "--project FILE.cvp" in the arguments of both commands.
QString cliProjectOption();
// "--trust-project": use the Fenix folder and the compilation folder outside
// the project's folder that the project's settings name.
QString cliTrustProjectFlag();
// The help text's lines for the two project options.
void printProjectOptionsHelp(QTextStream& out, const char* compilationFolderNote = "");

// The compiler's output as the command prints it, ending with a line break.
void printCompilerOutput(QTextStream& out, const QString& output);

// A compilation that ended without a program: prints why and gives the exit
// code. An error of the compiler ends as "error: FILE:LINE: TEXT" on
// `summaryOut` (a missing include on its INCLUDE line); a message the
// toolchain showed already is not repeated; a compiler that ran and left no
// program gets the IDE's " no found!" message.
int reportFailedCompilation(CliToolchainHost& host, const CliSource& source, UserInterface& ui,
                            QTextStream& summaryOut, QTextStream& err);
