#pragma once

#include <QString>

#include "toolchain/CommandLines.h"

// The compiler command of a background check: the command a compile of the
// program would run, on the program's copy. What would make the compiler
// write or read outside the check's folder is changed: "-o FILE" is left out
// (the compiled program stays in the copy), and the relative folder or file
// of "-i", "-f" and "-s" is made absolute against the program's real folder,
// where a compile would have found it.
FenixCommand checkCommand(const RunSettings& settings, const OptionalProject& project, const QString& shadowSource,
                          const QString& programFolder);
