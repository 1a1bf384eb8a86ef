#pragma once

#include <QString>
#include <QStringList>

// A generated Fenix program shaped like a real game: a main source and
// include files in sub-folders (included from each other, a few levels
// deep), with processes and functions with parameters, typed functions,
// const/global/local/private sections, types with nested structs, and
// comments and strings in declarations.
struct SyntheticProgram {
  QString mainSource;
  QStringList files;  // every file, the main source first
  int lines = 0;
};

// Writes the program into `folder` (which must exist).
SyntheticProgram writeSyntheticProgram(const QString& folder, int fileCount = 200, int linesPerFile = 500);
