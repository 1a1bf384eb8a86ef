#include "search/TextSearch.h"

#include <algorithm>

#include "base/Utf16Search.h"

namespace {

// Lines longer than this are shown cut, with this much on either side of the match.
constexpr qsizetype kLongLine = 1000;
constexpr qsizetype kContext = 200;

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

class MatchCollector {
 public:
  MatchCollector(int cap, const std::atomic_bool* stop) : cap_(cap), stop_(stop) {}

  // False once no more matches are wanted.
  bool add(QStringView line, int lineNumber, MatchSpan span) {
    if (stop_ && stop_->load(std::memory_order_relaxed)) {
      result_.stopped = true;
      return false;
    }
    if (result_.matches.size() >= cap_) {
      result_.capped = true;
      return false;
    }
    SearchMatch match;
    match.line = lineNumber;
    match.column = span.start;
    match.length = span.length;
    if (line.size() > kLongLine) {
      match.lineTextStart = std::max<qsizetype>(0, span.start - kContext);
      const qsizetype end = std::min(line.size(), span.start + span.length + kContext);
      match.lineText = line.mid(match.lineTextStart, end - match.lineTextStart).toString();
    } else {
      // Matches on one line share its text.
      if (lineNumber != sharedLineNumber_) {
        sharedLine_ = line.toString();
        sharedLineNumber_ = lineNumber;
      }
      match.lineText = sharedLine_;
    }
    result_.matches.append(std::move(match));
    return true;
  }
  bool stopRequested() {
    if (stop_ && stop_->load(std::memory_order_relaxed)) result_.stopped = true;
    return result_.stopped;
  }
  TextSearchResult take() { return std::move(result_); }

 private:
  int cap_;
  const std::atomic_bool* stop_;
  TextSearchResult result_;
  QString sharedLine_;
  int sharedLineNumber_ = -1;
};

// The end of the line that holds `at` (its first line-break character, or the end).
qsizetype lineEndFrom(QStringView text, qsizetype at) {
  while (at < text.size() && !isLineBreak(text.at(at))) ++at;
  return at;
}

// Case-blind search of a plain text, as QStringView::indexOf does it, but
// with the pattern's first letter found four units at a time: most text
// holds no candidate. Only for a first character that is ASCII and folds
// to no other character ('k' and 's' have the Kelvin sign and the long s).
bool hasFastFirst(QStringView pattern) {
  const char16_t first = pattern.front().unicode();
  return first < 128 && first != u'k' && first != u'K' && first != u's' && first != u'S';
}

qsizetype indexOfCaseBlind(QStringView text, QStringView pattern, qsizetype from) {
  const char16_t first = pattern.front().unicode();
  const char16_t lower = (first >= u'A' && first <= u'Z') ? char16_t(first + 32) : first;
  const char16_t upper = (first >= u'a' && first <= u'z') ? char16_t(first - 32) : first;
  const QStringView rest = pattern.mid(1);
  const char16_t* units = text.utf16();
  const qsizetype last = text.size() - pattern.size();
  while (from <= last) {
    const qsizetype at = utf16search::find(
        units, from, last + 1,
        [lower, upper](std::uint64_t word) {
          return utf16search::anyUnitEqual(word, lower) || utf16search::anyUnitEqual(word, upper);
        },
        [lower, upper](char16_t c) { return c == lower || c == upper; });
    if (at > last) return -1;
    if (text.mid(at + 1, rest.size()).compare(rest, Qt::CaseInsensitive) == 0) return at;
    from = at + 1;
  }
  return -1;
}

// A plain text is looked for in the whole text at once; lines are counted
// only up to each match.
TextSearchResult searchLiteral(QStringView text, const TextMatcher& matcher, MatchCollector& collector) {
  const QString& pattern = matcher.query().pattern;
  const bool fastFirst = matcher.caseSensitivity() == Qt::CaseInsensitive && hasFastFirst(pattern);
  int line = 0;
  qsizetype lineStart = 0;
  qsizetype counted = 0;  // line breaks before this are counted
  qsizetype lineEnd = -1;  // of the line of the last match
  qsizetype from = 0;
  while (true) {
    const qsizetype at = fastFirst ? indexOfCaseBlind(text, pattern, from)
                                   : text.indexOf(pattern, from, matcher.caseSensitivity());
    if (at < 0) break;
    for (; counted < at; ++counted) {
      const QChar c = text.at(counted);
      if (c == u'\n' || (c == u'\r' && (counted + 1 >= text.size() || text.at(counted + 1) != u'\n'))) {
        ++line;
        lineStart = counted + 1;
      }
    }
    const MatchSpan span{at, pattern.size()};
    from = at + 1;
    if (!matcher.standsAlone(text, span)) continue;
    if (at >= lineEnd) lineEnd = lineEndFrom(text, at);  // found once per line, however long
    if (at + span.length > lineEnd) continue;  // a pattern holding a line break matches no line
    if (!collector.add(text.mid(lineStart, lineEnd - lineStart), line, {at - lineStart, span.length})) break;
    from = at + span.length;
  }
  return collector.take();
}

TextSearchResult searchLineByLine(QStringView text, const TextMatcher& matcher, MatchCollector& collector) {
  int line = 0;
  qsizetype start = 0;
  while (start <= text.size()) {
    if (start == text.size() && start > 0) break;  // no line after the last line break
    const qsizetype end = lineEndFrom(text, start);
    const QStringView lineText = text.mid(start, end - start);
    if ((line & 1023) == 0 && collector.stopRequested()) break;
    // Checked once here rather than by every call on a line with many matches.
    const bool checkedUtf16 = lineText.size() > kLongLine && lineText.isValidUtf16();
    qsizetype from = 0;
    bool wantMore = true;
    while (wantMore) {
      const std::optional<MatchSpan> span = matcher.next(lineText, from, checkedUtf16);
      if (!span) break;
      wantMore = collector.add(lineText, line, *span);
      from = span->start + std::max<qsizetype>(span->length, 1);
    }
    if (!wantMore || end >= text.size()) break;
    start = end + (text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n' ? 2 : 1);
    ++line;
  }
  return collector.take();
}

}  // namespace

TextSearchResult searchText(QStringView text, const TextMatcher& matcher, int cap, const std::atomic_bool* stop) {
  MatchCollector collector(cap, stop);
  return matcher.isLiteral() ? searchLiteral(text, matcher, collector) : searchLineByLine(text, matcher, collector);
}
