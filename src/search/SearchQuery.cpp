/*
 * Turns a SearchQuery into a TextMatcher, building and checking the regular expression when the
 * query has one. next then looks for the first literal or pattern match at or after a position. It
 * retries one character further on whenever the whole-word test rejects a match.
 */
#include "search/SearchQuery.h"

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

std::optional<TextMatcher> TextMatcher::compile(const SearchQuery& query, QString* error) {
  // Sets the error only when a place for it was given, and yields an empty optional for the caller
  // to return.
  const auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return std::nullopt;
  };
  if (query.pattern.isEmpty()) return fail(QStringLiteral("the pattern is empty"));
  TextMatcher matcher(query);
  if (query.regularExpression) {
    // Unicode properties make classes such as \w and case folding apply beyond ASCII.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!query.matchCase) options |= QRegularExpression::CaseInsensitiveOption;
    matcher.expression_ = QRegularExpression(query.pattern, options);
    if (!matcher.expression_.isValid())
      return fail(QStringLiteral("%1 at position %2")
                      .arg(matcher.expression_.errorString())
                      .arg(matcher.expression_.patternErrorOffset()));
    // Compiles the pattern now instead of at the first match.
    matcher.expression_.optimize();
  }
  return matcher;
}

bool TextMatcher::standsAlone(QStringView text, MatchSpan span) const {
  if (!query_.wholeWord) return true;
  const qsizetype end = span.start + span.length;
  // In "ab_cd", the span of "cd" at 3 is rejected, since '_' before it is a word character.
  return (span.start == 0 || !isWordCharacter(text.at(span.start - 1))) &&
         (end >= text.size() || !isWordCharacter(text.at(end)));
}

std::optional<MatchSpan> TextMatcher::next(QStringView line, qsizetype from, bool checkedUtf16) const {
  // Skipping the UTF-16 check is only correct when the caller has checked the line itself.
  const QRegularExpression::MatchOptions options =
      checkedUtf16 ? QRegularExpression::DontCheckSubjectStringMatchOption : QRegularExpression::NoMatchOption;
  // Runs up to and including line.size(), so an empty match at the end of the line can still be
  // found.
  while (from <= line.size()) {
    MatchSpan span;
    if (query_.regularExpression) {
      const QRegularExpressionMatch match = expression_.match(line, from, QRegularExpression::NormalMatch, options);
      if (!match.hasMatch()) return std::nullopt;
      span = {match.capturedStart(), match.capturedLength()};
    } else {
      const qsizetype at = line.indexOf(query_.pattern, from, caseSensitivity());
      if (at < 0) return std::nullopt;
      span = {at, query_.pattern.size()};
    }
    if (standsAlone(line, span)) return span;
    // Advancing by one rather than by the match length reaches overlapping matches and keeps a
    // rejected empty match from looping: in "xab ab", "ab" at 1 is rejected and the next try from
    // 2 finds it at 4.
    from = span.start + 1;
  }
  return std::nullopt;
}
