#pragma once

#include <QString>

// How the scanner prepares each source line before splitting it into tokens.
namespace sourceline {

// TAB, CR, LF, NUL, backspace, form feed and vertical tab become spaces, then
// spaces are trimmed at both ends (other blanks stay: they are part of names).
QString normalize(const QString& line);

// Removes "//" and "/* */" comments from a normalised line. `inBlockComment`
// carries an open "/*" from line to line. The rules are deliberately simple
// (markers inside strings count too) because the scanner's results depend on
// them: a line that opens a comment keeps its code, a line that closes one
// keeps its "//", and a "/*" before the first "*/" keeps the comment open.
QString stripComments(const QString& line, bool& inBlockComment);

}  // namespace sourceline
