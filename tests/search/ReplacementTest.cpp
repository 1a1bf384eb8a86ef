/*
 * Tests replacing search matches, both in files on disk and in text held in memory. The fixture
 * writes and reads one temporary file, and planFor runs the real file search on it to build a
 * FileReplacement from the matches and the contents seen at search time. replaceInClosedFile then
 * either writes the file back or leaves it alone and reports a problem. applyReplacements is
 * tested on its own, on text in memory.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/Paths.h"
#include "search/FileSearch.h"
#include "search/Replacement.h"

namespace {

class ReplacementTest : public ::testing::Test {
 protected:
  QString write(const QByteArray& bytes) {
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    return file;
  }
  QByteArray read() {
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
  }
  // The plan keeps the contents the search read, so the file can later be compared with them.
  // Dereferencing compile's result assumes the pattern is not empty.
  FileReplacement planFor(const QString& pattern, const QString& replaceWith) {
    const FileSearchResult found = searchFile(file, std::nullopt, *TextMatcher::compile({pattern}), {});
    return {file, found.matches, replaceWith, found.contents};
  }
  QTemporaryDir dir;
  QString file = paths::absoluteFile(dir.path() + "/enemies.inc");
};

}  // namespace

// Windows-1252 with CRLF line ends and no final line end stays so; only the
// matches change.
TEST_F(ReplacementTest, KeepsEncodingAndLineEnds) {
  // The \xC9 byte makes the file Windows-1252, so the UTF-8 é in the replacement must be written
  // back as the single byte \xE9.
  write("// \xC9nemis\r\nprocess enemy_spawn(n)\r\n  enemy_spawn(n-1);");
  QString problem;
  ASSERT_TRUE(replaceInClosedFile(planFor("ENEMY_SPAWN", "ennemi_\xC3\xA9"), &problem)) << problem.toStdString();
  EXPECT_EQ(read(), QByteArray("// \xC9nemis\r\nprocess ennemi_\xE9(n)\r\n  ennemi_\xE9(n-1);"));
}

TEST_F(ReplacementTest, RefusesAndWritesNothingWhenUnsafe) {
  struct Case {
    const char* name;
    QByteArray afterSearch;  // what another program writes after the search (empty: nothing)
    QString replaceWith;
    QString problem;
  };
  const QByteArray original("process enemy_spawn(n)\n");
  const QList<Case> cases = {
      {"changed since the search", "process enemy_spawn(n) // edited\n", "boss", "the file changed since the search"},
      {"unstorable replacement", {}, QString::fromUtf8("\xE2\x98\x83"), "the replacement holds characters that Windows-1252 cannot store"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(original);
    const FileReplacement plan = planFor("enemy_spawn", c.replaceWith);
    // Writing after planFor acts as another program editing the file. An empty afterSearch leaves
    // the original in place, so only the encoding check can refuse.
    if (!c.afterSearch.isEmpty()) write(c.afterSearch);
    QString problem;
    EXPECT_FALSE(replaceInClosedFile(plan, &problem));
    EXPECT_EQ(problem, c.problem);
    EXPECT_EQ(read(), c.afterSearch.isEmpty() ? original : c.afterSearch);
  }
}

TEST(ApplyReplacements, ReplacesFromTheEndAndChecksEachPlace) {
  SearchMatch first{0, 0, 2, "ab ab", 0};
  SearchMatch second{1, 3, 2, "xx ab", 0};
  QString problem;
  EXPECT_EQ(applyReplacements("ab ab\r\nxx ab", {first, second}, "long", &problem), "long ab\r\nxx long");
  EXPECT_FALSE(applyReplacements("ab ab\r\nxx zz", {first, second}, "long", &problem));
  EXPECT_EQ(problem, "line 2 changed since the search");
}
