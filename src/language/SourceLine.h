#pragma once

#include <QString>
#include <QStringView>

// How the scanner prepares each source line before splitting it into tokens.
// Both steps hand back a view of the line itself when they change nothing
// (most lines), and otherwise keep the changed text in `storage`.
namespace sourceline {

// Spaces (only) trimmed at both ends. Called for every token: inline.
inline QStringView trimSpaces(QStringView text) {
  const QChar* begin = text.begin();
  const QChar* end = text.end();
  while (begin < end && *begin == u' ') ++begin;
  while (end > begin && end[-1] == u' ') --end;
  return QStringView(begin, end);
}

// TAB, CR, LF, NUL, backspace, form feed and vertical tab become spaces, then
// spaces are trimmed at both ends (other blanks stay: they are part of names).
QStringView normalize(QStringView line, QString& storage);

// Removes "//" and "/* */" comments from a normalised line. `inBlockComment`
// carries an open "/*" from line to line. The rules are deliberately simple
// (markers inside strings count too) because the scanner's results depend on
// them: a line that opens a comment keeps its code, a line that closes one
// keeps its "//", and a "/*" before the first "*/" keeps the comment open.
QStringView stripComments(QStringView line, bool& inBlockComment, QString& storage);

// normalize, then stripComments, as the scanner applies them to each line.
// The line is first looked at once to learn whether either has work to do,
// which for most lines neither has.
QStringView prepare(QStringView line, bool& inBlockComment, QString& normalizedStorage, QString& strippedStorage);

}  // namespace sourceline
