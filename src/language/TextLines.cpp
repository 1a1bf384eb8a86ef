/*
 * Splits text at LF, CR LF and lone CR; fileLines drops the final empty entry of editorLines, and
 * lineStarts breaks lines by the same rule.
 */
#include "language/TextLines.h"

namespace textlines {

QStringList editorLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != u'\n' && c != u'\r') continue;
    lines.append(text.mid(start, i - start));
    if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
    start = i + 1;
  }
  lines.append(text.mid(start));
  return lines;
}

QStringList fileLines(const QString& text) {
  QStringList lines = editorLines(text);
  // editorLines always returns at least one entry, so last() is defined; an empty text gives an
  // empty list.
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QList<qsizetype> lineStarts(QStringView text) {
  QList<qsizetype> starts{0};
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // A CR followed by LF adds nothing itself; the LF adds the start, so "a\r\nb" gives {0, 3}.
    if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text.at(i + 1) != u'\n'))) starts << i + 1;
  }
  return starts;
}

}  // namespace textlines
