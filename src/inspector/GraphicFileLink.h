#pragma once

#include <QString>

// A string literal of a program that names a graphics file, such as
// load_fpg("gfx/ship.fpg"), is a link: Ctrl+click opens the file.
namespace graphicfilelink {

// The text of the string literal that `column` of `line` lies in (its
// quotes included in the range, a doubled quote read as one), when the text
// ends in ".fpg", ".map" or ".fnt" in any letter case; an empty text
// otherwise. Strings use '"' or '\''; text after "//" and inside "/* */"
// on the line is comment.
QString literalAt(const QString& line, int column);

// The existing file a literal names: relative to `programFolder` or
// absolute, with either separator, each part matched without regard to
// letter case as a game written on Windows expects. Empty when no such
// file exists (a Windows drive path never does here).
QString resolve(const QString& programFolder, const QString& literal);

}  // namespace graphicfilelink
