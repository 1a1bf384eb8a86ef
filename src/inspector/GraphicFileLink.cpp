/*
 * Finds the string literal under a column of a source line and turns it into an existing graphics
 * file. literalAt walks the line once, skipping comments and matching quotes. resolve then looks
 * the text up from the program's folder without regard to letter case.
 */
#include "inspector/GraphicFileLink.h"

#include <QFileInfo>
#include <algorithm>

#include "base/Paths.h"
#include "base/ProgramFolder.h"

namespace graphicfilelink {

namespace {

bool namesGraphicFile(const QString& text) {
  for (const char* extension : {".fpg", ".map", ".fnt"})
    if (text.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace

QString literalAt(const QString& line, int column) {
  const qsizetype n = line.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = line[i];
    const QChar next = i + 1 < n ? line[i + 1] : QChar();
    // A line comment ends the search: nothing after it can be a literal.
    if (c == '/' && next == '/') break;
    if (c == '/' && next == '*') {
      const qsizetype end = line.indexOf(QLatin1String("*/"), i + 2);
      // A block comment left open also runs to the end of the line.
      if (end < 0) break;
      i = end + 2;
      continue;
    }
    if (c != '"' && c != '\'') {
      ++i;
      continue;
    }
    // A literal left open runs to the end of the line.
    QString text;
    qsizetype j = i + 1;
    while (j < n) {
      if (line[j] != c) {
        text += line[j++];
      } else if (j + 1 < n && line[j + 1] == c) {
        text += c;
        j += 2;
      } else {
        break;
      }
    }
    // end is the closing quote, or the last character of the line when the literal is left open.
    const qsizetype end = std::min(j, n - 1);
    // For load_fpg('a.fpg') the quotes are at 9 and 15, so any column from 9 to 15 returns
    // "a.fpg".
    if (column >= i && column <= end) return namesGraphicFile(text) ? text : QString();
    i = end + 1;
  }
  return {};
}

QString resolve(const QString& programFolder, const QString& literal) {
  const QString path = paths::toSlashes(literal.trimmed());
  // A path with a drive letter is never looked up.
  if (path.isEmpty() || paths::hasDrivePrefix(path)) return {};
  const bool absolute = path.startsWith('/');
  if (!absolute && programFolder.isEmpty()) return {};
  // An absolute path is searched from an empty base; a relative one needs a program folder.
  const QString found = programfolder::findCaseInsensitive(absolute ? QString() : programFolder, path);
  // A folder of that name does not count, only a file.
  return !found.isEmpty() && QFileInfo(found).isFile() ? paths::normalize(found) : QString();
}

}  // namespace graphicfilelink
