/*
 * Finds the comments and quoted strings of a text in one left-to-right pass, as ordered,
 * non-overlapping [start, end) spans. insideSpans then tests a single position against that list
 * by binary search, so a caller can drop matches that fall in these regions.
 */
#include "search/SourceRegions.h"

#include <algorithm>

namespace {

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

}  // namespace

QList<TextSpan> stringAndCommentSpans(QStringView text) {
  QList<TextSpan> spans;
  const qsizetype size = text.size();
  qsizetype i = 0;
  while (i < size) {
    const QChar c = text.at(i);
    const QChar next = i + 1 < size ? text.at(i + 1) : QChar();
    const qsizetype start = i;
    if (c == u'/' && next == u'/') {
      while (i < size && !isLineBreak(text.at(i))) ++i;
    } else if (c == u'/' && next == u'*') {
      i += 2;
      while (i < size && !(text.at(i) == u'*' && i + 1 < size && text.at(i + 1) == u'/')) ++i;
      // An unclosed block comment stops at the text's end instead of running past it.
      i = std::min(size, i + 2);
    } else if (c == u'"' || c == u'\'') {
      ++i;
      // Strings may span lines; an unclosed one runs to the end.
      while (i < size) {
        if (text.at(i) == c) {
          // A doubled quote is skipped as a pair. For the text "a""b", the quote at 2 is followed
          // by one at 3, so i jumps to 4; the quote at 5 then closes the string, giving the span
          // [0, 6).
          if (i + 1 < size && text.at(i + 1) == c) {
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
    } else {
      ++i;
      continue;
    }
    spans.append({start, i});
  }
  return spans;
}

bool insideSpans(const QList<TextSpan>& spans, qsizetype position) {
  const auto after = std::upper_bound(spans.begin(), spans.end(), position,
                                      [](qsizetype p, const TextSpan& span) { return p < span.start; });
  // Because spans are ordered and disjoint, only the last span starting at or before the position
  // can hold it. Its end is exclusive.
  return after != spans.begin() && position < std::prev(after)->end;
}
