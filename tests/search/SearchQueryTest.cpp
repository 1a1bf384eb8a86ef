/*
 * Tests compiling a SearchQuery into a TextMatcher and walking its matches along one line. Each
 * case lists the starts that repeated next calls must give, in order. A second test checks that
 * bad patterns are refused, with a reason written to the error string.
 */
#include <gtest/gtest.h>

#include "search/SearchQuery.h"

namespace {

struct MatcherCase {
  const char* name;
  SearchQuery query;
  QString line;
  QList<qsizetype> starts;  // where the matches begin, in order
};

QList<qsizetype> allStarts(const TextMatcher& matcher, const QString& line) {
  QList<qsizetype> starts;
  qsizetype from = 0;
  while (const std::optional<MatchSpan> span = matcher.next(line, from)) {
    starts << span->start;
    // Moving on by at least one character keeps a zero-length match from being found again at the
    // same place forever. Example: "^" on "anything" gives start 0 with length 0, from becomes 1,
    // no further match is found, and the result is {0}.
    from = span->start + std::max<qsizetype>(span->length, 1);
  }
  return starts;
}

// The braces hold, in order: the pattern, whether it is a regular expression, match case and whole
// word. regex below differs only in the second value.
SearchQuery text(const QString& pattern, bool matchCase = false, bool wholeWord = false) {
  return {pattern, false, matchCase, wholeWord};
}
SearchQuery regex(const QString& pattern, bool matchCase = false, bool wholeWord = false) {
  return {pattern, true, matchCase, wholeWord};
}

}  // namespace

TEST(TextMatcher, FindsWhatEachOptionAllows) {
  // With whole word on, "ab" in "abab ab" at 0 and at 2 touches other letters, so the search must
  // go on past those rejected places to reach 5. In "enemy_spawn(spawn…" the start 6 is rejected,
  // so the underscore joins words.
  const QList<MatcherCase> cases = {
      {"case ignored by default", text("enemy_spawn"), "Enemy_Spawn(); ENEMY_SPAWN", {0, 15}},
      {"case matched on request", text("enemy_spawn", true), "Enemy_Spawn(); enemy_spawn", {15}},
      {"accented letters fold too", text("ÉNERGIE"), "x = énergie;", {4}},
      {"whole word skips longer names", text("spawn", false, true), "enemy_spawn(spawn, spawn2) spawn", {12, 27}},
      {"whole word after a failed candidate", text("ab", false, true), "abab ab", {5}},
      {"regex", regex("en\\w+_"), "enemy_spawn ENTITY_x", {0, 12}},
      {"regex whole word", regex("sp\\w*", false, true), "enemy_spawn spawner", {12}},
      {"regex match case", regex("Hero", true), "hero Hero", {5}},
      {"regex empty match marks the line once", regex("^"), "anything", {0}},
      {"special characters are plain text", text("a.b("), "axb( a.b(", {5}},
  };
  for (const MatcherCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<TextMatcher> matcher = TextMatcher::compile(c.query);
    ASSERT_TRUE(matcher);
    EXPECT_EQ(allStarts(*matcher, c.line), c.starts);
  }
}

TEST(TextMatcher, RefusesBadPatternsWithTheReason) {
  QString error;
  // An empty pattern is refused, and the reason is written to the error out-parameter.
  EXPECT_FALSE(TextMatcher::compile(text(""), &error));
  EXPECT_EQ(error, "the pattern is empty");
  EXPECT_FALSE(TextMatcher::compile(regex("spawn(["), &error));
  // The position comes from the regular expression engine's own error report.
  EXPECT_TRUE(error.contains("at position 7")) << error.toStdString();
  // The same text is fine as plain text.
  EXPECT_TRUE(TextMatcher::compile(text("spawn([")));
}
