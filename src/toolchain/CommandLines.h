#pragma once

#include <QString>
#include <QStringList>

#include "toolchain/ToolchainSettings.h"

// A Fenix command: the line as the user reads it, and how it is started.
// The program is never split at blanks, and the file path is always one
// argument of its own, whatever characters it holds.
struct FenixCommand {
  QString text;
  QString program;
  QStringList arguments;
};

// The program is the one fenixProgram finds; when there is none, the plain
// name in the Fenix folder, which then fails to start and says so.
FenixCommand compilerCommand(const FenixSettings& settings, const OptionalProject& project,
                             const QString& sourceFile);
// `gameArguments` follow the compiled file: they are the game's own.
FenixCommand interpreterCommand(const FenixSettings& settings, const OptionalProject& project,
                                const QString& compiledFile, const QStringList& gameArguments = {});
