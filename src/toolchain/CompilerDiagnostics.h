#pragma once

#include <QString>
#include <optional>

class ToolchainHost;

// The first "Error in file <path> at line <n>: <message>" line of a
// compiler's output, as read by the IDE.
struct CompilerErrorLine {
  QString text;  // the line without surrounding blanks, as shown to the user
  QString path;  // the named file, relative paths resolved; empty when none is named
  std::optional<int> lineNumber;  // 1-based as reported; nothing when unreadable
  // The name read in the other of the two output decodings, resolved; empty
  // when it reads the same either way.
  QString otherPath;
};

// `sourceFile` is the compiled source; relative paths are taken from its folder.
std::optional<CompilerErrorLine> findCompilerError(const QString& output, const QString& sourceFile);

// The error's file as it exists: `path`, or `otherPath` when only that names
// a file (a name the output's decoding garbled).
QString existingErrorFile(const CompilerErrorLine& error);

// The compiler's "<file>: file not found" line: an INCLUDE names a file it
// could not read. The compiler still ends as after a good compilation.
struct MissingFileLine {
  QString text;  // the line without surrounding blanks
  QString name;  // the file as the INCLUDE line wrote it
};
std::optional<MissingFileLine> findMissingFile(const QString& output);

// A line the diagnostics read: an error line or a missing file's line.
bool isDiagnosticLine(const QString& line);
// The compiler says it wrote the compiled program ("File x.dcb saved (...)",
// or the Spanish "Fichero x.dcb grabado (...)" of builds from source).
bool reportsCompiledProgram(const QString& output);

// Shows the first error of `output`: brings its file up at the reported line,
// highlighted, and shows the line in a message box. For a missing include
// the INCLUDE line that names it is brought up. True when there was one.
bool Debuger(ToolchainHost& host, const QString& output, const QString& sourceFile);
