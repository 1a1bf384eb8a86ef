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

// "fxc" or "fxc.exe" (whichever exists, the first preferred) in `folder`.
QString fenixProgram(const QString& folder, const QString& baseName);

FenixCommand compilerCommand(const FenixSettings& settings, const OptionalProject& project,
                             const QString& sourceFile);
FenixCommand interpreterCommand(const FenixSettings& settings, const OptionalProject& project,
                                const QString& compiledFile);
