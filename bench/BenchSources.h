#pragma once

#include <QString>

struct EditorLanguage;

// Inputs shared by the benchmarks, written once into a temporary folder.
namespace benchsources {

// A Fenix program of `lines` lines with the usual mix: processes,
// declarations, line and block comments, strings over one line and several.
QString bigProgram(int lines = 100000);
// The same processes as a whole program the compiler accepts: a PROGRAM
// line first, a main BEGIN ... END last, `lines` lines in all.
QString bigCompilableProgram(int lines = 100000);
// The same in Windows-1252, with accented letters in comments.
QString bigAccentedProgram(int lines = 100000);
// One line of about `bytes` bytes of statements, no line break.
QString longLine(int bytes = 3 * 1024 * 1024);
// The same line as the third of five, between short ones.
QString longLineAmidShortLines(int bytes = 3 * 1024 * 1024);
// The 100,000-line program on one line (its lines joined by blanks, so its
// first line comment runs to the end), cut at `bytes`; and the same bytes
// with the line breaks left in.
QString programOnOneLine(int bytes = 3 * 1024 * 1024);
QString programInShortLines(int bytes = 3 * 1024 * 1024);
// A file of `count` short lines of about the same size as longLine.
QString sameSizeManyLines(int bytes = 3 * 1024 * 1024);
// The language definition shipped in the build's program folder.
EditorLanguage shippedFenix();

}  // namespace benchsources
