/*
 * Tests the parts behind finding uses of a name. stringAndCommentSpans marks strings and comments
 * in Fenix source, and insideSpans asks whether a position falls in one. findUses searches a scope
 * for whole-word, case-ignoring occurrences in code only, with open texts taking the place of
 * their disk copies. NavigationHistory keeps the back and forward list of jumps.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/Paths.h"
#include "search/NavigationHistory.h"
#include "search/SourceRegions.h"
#include "search/UsesSearch.h"

TEST(SourceRegions, FindsStringsAndCommentsAsFenixWritesThem) {
  struct Case {
    QString text;
    QList<qsizetype> inside;   // positions in a string or comment
    QList<qsizetype> outside;  // positions in code
  };
  const QList<Case> cases = {
      {"a // b\nc", {2, 5}, {0, 7}},
      {"a /* b\n c */ d", {2, 7, 11}, {0, 13}},
      {"a /* /* */ b */", {5, 9}, {11}},  // not nested: "b" is code again
      {"s = \"it\"\"s\" + x", {4, 8, 10}, {13}},
      {"s = 'two\nlines' x", {4, 9, 14}, {16}},
      {"\"// no comment\" y", {3}, {16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const QList<TextSpan> spans = stringAndCommentSpans(c.text);
    for (qsizetype p : c.inside) EXPECT_TRUE(insideSpans(spans, p)) << p;
    for (qsizetype p : c.outside) EXPECT_FALSE(insideSpans(spans, p)) << p;
  }
}

TEST(UsesSearch, WholeWordsInCodeOnlyAndOpenTextsAsShown) {
  QTemporaryDir dir;
  const QString main = paths::absoluteFile(dir.path() + "/main.prg");
  const QString lib = paths::absoluteFile(dir.path() + "/lib.inc");
  QFile out(lib);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("// Enemy_Spawn here is a comment\r\nprocess ENEMY_SPAWN(n)\r\nsay(\"enemy_spawn\"); enemy_spawner();\r\n");
  out.close();
  SearchScope scope;
  scope.files << main << lib;
  scope.shownTexts.insert(main, "/* enemy_spawn */ enemy_spawn(1);\n");  // never saved
  const QList<FileSearchResult> uses = findUses(scope, "enemy_spawn");
  // There is one result per file, in the order the scope lists them.
  ASSERT_EQ(uses.size(), 2);
  EXPECT_EQ(uses[0].file, main);
  ASSERT_EQ(uses[0].matches.size(), 1);
  EXPECT_EQ(uses[0].matches[0].column, 18);
  EXPECT_EQ(uses[1].file, lib);
  ASSERT_EQ(uses[1].matches.size(), 1);
  EXPECT_EQ(uses[1].matches[0].line, 1);
  EXPECT_EQ(uses[1].matches[0].column, 8);
}

TEST(NavigationHistory, GoesBackAndForwardAndANewJumpForgetsWhatWasAhead) {
  NavigationHistory history;
  // jumped takes the place being left. back and forward take the current place and return where to
  // go, keeping the current place for the other direction.
  const SourcePlace a{"/a.prg", 1, 0}, b{"/b.inc", 5, 2}, c{"/c.inc", 9, 4}, d{"/a.prg", 30, 1};
  EXPECT_FALSE(history.back(a));
  history.jumped(a);  // a -> b
  history.jumped(b);  // b -> c
  EXPECT_EQ(history.back(c), b);
  EXPECT_EQ(history.back(b), a);
  EXPECT_FALSE(history.canGoBack());
  EXPECT_EQ(history.forward(a), b);
  // Jumping from b after going forward drops c, the place that was still ahead.
  history.jumped(b);  // b -> d: c is forgotten
  EXPECT_FALSE(history.canGoForward());
  EXPECT_EQ(history.back(d), b);
  EXPECT_EQ(history.back(b), a);
}
