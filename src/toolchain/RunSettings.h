#pragma once

#include <QString>

// The "Run" section of Config.ini: the Fenix folder and the options of the
// compiler and the interpreter. The application settings hold it, the
// preferences dialog edits it, and the toolchain is given it by its host.
struct RunSettings {
  QString FenixPath;
  bool Debug = false;         // the compiler's -g
  bool Filter = false;        // the interpreter's -f
  bool DoubleBuffer = false;  // the interpreter's -b
  bool SaveOnExecute = false; // every open source is saved before compiling

  // Reads the five keys, each with its default when missing (FenixPath " ",
  // which reads as empty, Debug "1", the others "0"). A value that is not
  // boolean setting text leaves its setting as it was, for every reader: the
  // start-up keeps the initial false, the preferences dialog its box's
  // initial state.
  void read(const QString& configFile);
  // SaveOnExecute alone, by the same rule: compiling follows the file.
  void readSaveOnExecute(const QString& configFile);
  // Writes the five keys, booleans as "True" or "False"; false when a write
  // failed (the others are still written).
  bool write(const QString& configFile) const;

  // As Config.ini of the program folder holds them, from the initial values.
  static RunSettings ofProgramFolder();

  bool operator==(const RunSettings&) const = default;
};
