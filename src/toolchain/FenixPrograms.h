#pragma once

#include <QString>

#include "toolchain/ToolchainSettings.h"

// The two Fenix programs. Builds from source call them fxc and fxi; Debian's
// package calls them fenix-fxc and fenix-fxi and puts them on PATH.
enum class FenixTool { Compiler, Interpreter };

// The folders of the PATH environment variable, ':'-separated.
QString systemSearchPath();

// Where `tool` is: in `folder` as fxc, fxc.exe or fenix-fxc (fxi, fxi.exe,
// fenix-fxi), else in a folder of `searchPath` as fxc, then as fenix-fxc.
// Empty when there is none; a broken link or a folder is none.
QString findFenixProgram(FenixTool tool, const QString& folder, const QString& searchPath = systemSearchPath());

// The program the IDE runs: looked for in the Fenix folder of the settings
// (or of the project that names its own), then on PATH.
QString fenixProgram(FenixTool tool, const FenixSettings& settings, const OptionalProject& project);
