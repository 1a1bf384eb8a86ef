#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <variant>

// What a background check compiles: the program's main source, and the
// unsaved texts of open documents (absolute path → the bytes saving would
// write).
struct ShadowRequest {
  QString mainSource;
  QHash<QString, QByteArray> unsaved;
};

// A copy of a program as the compiler sees it, inside a check's private
// folder: the main source and every file its INCLUDEs read, found as the
// compiler finds them (includedFile, from the program's folder), each with
// its open document's unsaved text in place of the disk copy. A file keeps
// its absolute path below `root`, so relative includes ("../lib/a.inc") and
// the by-name lookup of Windows paths find the same files in the copy. An
// INCLUDE that writes an absolute path still reads the disk copy, which the
// compiler only reads.
struct ShadowProgram {
  QString root;        // <check folder>/tree
  QString mainSource;  // the copy of the main source
  QStringList files;   // the real files copied, the main source first

  // Where the compiler runs: the copy of the program's folder.
  QString folder() const;
  QString shadowOf(const QString& realPath) const;
  // The real file a path inside the copy stands for; other paths come back unchanged.
  QString realOf(const QString& path) const;
};

// A program larger than these is not copied: the check says so instead.
inline constexpr int kMaxShadowFiles = 1000;
inline constexpr qint64 kMaxShadowBytes = qint64(256) << 20;

// Copies the program into `folder`. On failure, why, as the rest of a
// sentence that starts with the program's file name ("was not found").
std::variant<ShadowProgram, QString> buildShadowProgram(const ShadowRequest& request, const QString& folder);
