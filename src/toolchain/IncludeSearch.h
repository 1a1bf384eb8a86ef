#pragma once

#include <QString>
#include <optional>

// Where a program names an included file: the line `INCLUDE "name";` in the
// compiled source or in one of the files it includes.
struct IncludeLine {
  QString file;  // the source that holds the line
  int line = 0;  // 0-based
};

// Looks through `sourceFile` and, depth first, the files it includes for the
// INCLUDE line that names `name`. Separators may be either, letter case is
// ignored; a line naming the whole path wins over one naming only the file
// name. Included files are found as the compiler finds them (includedFile),
// from the folder of `sourceFile`, where the compiler runs.
std::optional<IncludeLine> findIncludeLine(const QString& sourceFile, const QString& name);
