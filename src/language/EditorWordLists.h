#pragma once

#include <QString>
#include <QStringList>

// The word lists that completion and call tips draw on. The program inspector
// refills them after every scan; the documents only read them. Entry 0 of
// each list is an empty entry that is never used.
struct EditorWordLists {
  // The built-in functions (1 to builtinFunctionCount), then the program's
  // own processes and functions.
  QStringList functionNames{QString()};
  int builtinFunctionCount = 0;
  // Entry k: the parameter text of function-name entry builtinFunctionCount + k.
  QStringList parameters{QString()};
  // The program's types and structs.
  QStringList userWords{QString()};
};
