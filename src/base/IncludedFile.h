#pragma once

#include <QString>
#include <functional>

// The file a program's INCLUDE "written" reads, found the way the Fenix
// compiler finds it on Linux, so that the compile, the program inspector and
// the compiler's error lines all name the same file: `written` itself (either
// separator, a relative path taken from the program's folder); when that
// names no file, as a Windows path ("C:\Game\engine.inc") does here, the file
// of that name in the program's folder. Empty when neither is a file.
// `isFile` says what counts as a file (the inspector may narrow it).
QString includedFile(const QString& programFolder, const QString& written,
                     const std::function<bool(const QString&)>& isFile);
QString includedFile(const QString& programFolder, const QString& written);
