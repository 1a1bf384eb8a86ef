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
};

// `sourceFile` is the compiled source; relative paths are taken from its folder.
std::optional<CompilerErrorLine> findCompilerError(const QString& output, const QString& sourceFile);

// Shows the first error of `output`: brings its file up at the reported line,
// highlighted, and shows the line in a message box. True when there was one.
bool Debuger(ToolchainHost& host, const QString& output, const QString& sourceFile);
