/*
 * Tests the paths helpers on both Unix and Windows spellings of a path.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "base/Paths.h"

// A drive letter or a leading double backslash makes a path absolute; a single leading backslash,
// a digit before the colon or an empty path do not.
TEST(Paths, AbsoluteFormsIncludeWindowsOnes) {
  struct Case { const char* path; bool absolute; };
  for (const Case& c : {Case{"/home/a.prg", true}, Case{"C:\\games\\a.prg", true}, Case{"c:/x", true},
                        Case{"\\\\server\\share\\a", true}, Case{"\\inc\\a.inc", false}, Case{"src\\a.prg", false}, Case{"a.prg", false},
                        Case{"", false}, Case{"1:x", false}})
    EXPECT_EQ(paths::isAbsolute(c.path), c.absolute) << c.path;
}

// Dots and separators are normalised before comparing, but letter case still counts.
TEST(Paths, ComparesExactlyAfterNormalising) {
  EXPECT_TRUE(paths::samePath("/g/./src/../a.prg", "/g/a.prg"));
  EXPECT_TRUE(paths::samePath("C:\\g\\a.prg", "C:/g/a.prg"));
  EXPECT_FALSE(paths::samePath("/g/A.prg", "/g/a.prg"));
}

TEST(Paths, SplitsNamesOfEitherSeparator) {
  EXPECT_EQ(paths::fileName("C:\\x\\a.PRG"), "a.PRG");
  EXPECT_EQ(paths::fileName("/x/a.prg"), "a.prg");
  EXPECT_EQ(paths::folderOf("/x/a.prg"), "/x");
  EXPECT_EQ(paths::folderOf("/a.prg"), "/");
  EXPECT_EQ(paths::folderOf("a.prg"), "");
  EXPECT_EQ(paths::extension("/x.y/readme"), "");
  EXPECT_EQ(paths::extension("/x/a.tar.GZ"), "GZ");
}

// A relative path is joined to base, or to the current folder when base is empty; an empty path
// gives the normalised base.
TEST(Paths, AFileIsKeptAbsoluteAndNormalised) {
  struct Case {
    QString path, base, expected;
  };
  const Case cases[] = {
      {"/g/./src/../a.prg", "", "/g/a.prg"},
      {"/g//A.prg", "/elsewhere", "/g/A.prg"},   // letters kept; an absolute path ignores the base
      {"src\\a.prg", "/g", "/g/src/a.prg"},
      {"../b/a.prg", "/g/c", "/g/b/a.prg"},
      {"a.prg", "", QDir::currentPath() + "/a.prg"},
      {"", "/g/./src", "/g/src"},
      {"", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(paths::absoluteFile(c.path, c.base), c.expected) << c.path.toStdString();
}
