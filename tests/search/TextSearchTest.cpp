#include <gtest/gtest.h>

#include <QRegularExpression>

#include "search/TextSearch.h"

namespace {

TextMatcher matcherFor(const QString& pattern, bool regularExpression, bool wholeWord = false) {
  return *TextMatcher::compile({pattern, regularExpression, false, wholeWord});
}

struct Place {
  int line;
  qsizetype column;
  QString lineText;
  bool operator==(const Place&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Place& p) {
  return out << p.line << ':' << p.column << " \"" << p.lineText.toStdString() << '"';
}

QList<Place> placesOf(const TextSearchResult& result) {
  QList<Place> places;
  for (const SearchMatch& m : result.matches) places.append({m.line, m.column, m.lineText});
  return places;
}

}  // namespace

// Plain text is found in the whole text at once and regular expressions
// line by line: both must count lines as the editor does, whatever the ends.
TEST(TextSearch, BothWaysCountLinesAcrossEveryLineEnd) {
  const QString text = "hit\r\nno\rx hit\n\nhit hit\r\n\rhit";
  const QList<Place> expected = {{0, 0, "hit"}, {2, 2, "x hit"}, {4, 0, "hit hit"}, {4, 4, "hit hit"}, {6, 0, "hit"}};
  EXPECT_EQ(placesOf(searchText(text, matcherFor("HIT", false), 100)), expected);
  EXPECT_EQ(placesOf(searchText(text, matcherFor("h.t", true), 100)), expected);
}

TEST(TextSearch, WholeWordsOnlyAndNoLineAfterTheLast) {
  const QString text = "spawn_all\nspawn\n";
  EXPECT_EQ(placesOf(searchText(text, matcherFor("spawn", false, true), 100)), (QList<Place>{{1, 0, "spawn"}}));
  // A trailing line break makes no empty last line for "^" to mark.
  EXPECT_EQ(searchText(text, matcherFor("^", true), 100).matches.size(), 2);
}

// A pattern that matches every character of a 3 MB line: the matches stop at
// the cap, and each keeps only a stretch of the line.
TEST(TextSearch, CapsMatchesAndCutsLongLines) {
  const QString line(3 << 20, u'a');
  for (const bool regularExpression : {false, true}) {
    SCOPED_TRACE(regularExpression ? "regex" : "text");
    const TextSearchResult result = searchText(line, matcherFor("a", regularExpression), 50);
    ASSERT_EQ(result.matches.size(), 50);
    EXPECT_TRUE(result.capped);
    const SearchMatch& last = result.matches.last();
    EXPECT_EQ(last.column, 49);
    EXPECT_LT(last.lineText.size(), 1000);
    EXPECT_EQ(last.lineTextStart + last.lineText.size(), last.column + 1 + 200);
  }
  EXPECT_FALSE(searchText(u"a a", matcherFor("a", false), 2).capped);
}

TEST(TextSearch, LeavesAtOnceWhenStopped) {
  const std::atomic_bool stop{true};
  const QString text = QString("x\n").repeated(10000) + "hit";
  for (const bool regularExpression : {false, true}) {
    const TextSearchResult result = searchText(text, matcherFor("hit", regularExpression), 100, &stop);
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(result.matches.isEmpty());
  }
}
