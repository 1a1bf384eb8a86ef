/*
 * Checks the path functions that turn files into the backslash-separated entries a project stores,
 * and turn entries back into absolute paths. It also checks the settings and cache file names
 * derived from the project file, and the splitting of a category's extension list.
 */
#include <gtest/gtest.h>

#include "project/ProjectPaths.h"
#include "project/cCatViewFolder.h"
#include "project/cProject.h"
#include "support/ScriptedUserInterface.h"

using projectpaths::absolute;
using projectpaths::makeRelative;

TEST(ProjectPaths, MakeRelativeKeepsTheRestsLettersAndLeavesOtherPathsAlone) {
  const QString folder = "/games/shooter";
  struct Case { const char* file; const char* relative; };
  // Only paths under the folder become relative, compared with exact letter case and on whole
  // components; any other path comes back cleaned but otherwise as given, so a drive path or an
  // already relative entry passes through.
  for (const Case& c : {Case{"/games/shooter/src/a.prg", "src\\a.prg"},
                        Case{"/games/shooter/src/Enemies/Boss.PRG", "src\\Enemies\\Boss.PRG"},
                        Case{"/games/shooter/./src/../a.prg", "a.prg"},
                        Case{"/games/shooter2/a.prg", "/games/shooter2/a.prg"},  // sibling folder
                        Case{"/Games/Shooter/src/a.prg", "/Games/Shooter/src/a.prg"},  // another folder here
                        Case{"/games/shooter", ""}, Case{"/games/shooter/", ""},
                        Case{"/games//x/../other.map", "/games/other.map"},
                        Case{"src\\a.prg", "src\\a.prg"}, Case{"D:\\art\\boss.map", "D:\\art\\boss.map"}})
    EXPECT_EQ(makeRelative(folder, c.file), c.relative) << c.file;
  // With the root as folder, only the leading slash is stripped.
  EXPECT_EQ(makeRelative("/", "/a/b.prg"), "a\\b.prg");
}

TEST(ProjectPaths, AbsoluteResolvesStoredPathsOfEitherSystem) {
  const QString folder = "/games/shooter";
  struct Case { const char* stored; const char* absolutePath; };
  // A leading backslash still means relative to the project folder, while drive and network paths
  // are returned unchanged.
  for (const Case& c : {Case{"src\\a.prg", "/games/shooter/src/a.prg"}, Case{"\\src\\a.prg", "/games/shooter/src/a.prg"},
                        Case{"src/a.prg", "/games/shooter/src/a.prg"}, Case{"..\\lib\\x.inc", "/games/lib/x.inc"},
                        Case{"D:\\x.map", "D:\\x.map"}, Case{"\\\\server\\share\\x.map", "\\\\server\\share\\x.map"},
                        Case{"/home/u/x.map", "/home/u/x.map"}, Case{"", "/games/shooter"}})
    EXPECT_EQ(absolute(folder, c.stored), c.absolutePath) << c.stored;
}

TEST(ProjectPaths, SideFileNamesFollowTheProjectFile) {
  ScriptedUserInterface ui;
  cProject project(ui);
  // Without a file name, no settings file name is derived.
  EXPECT_EQ(project.confFileName(), "");
  project.setFilename("/p/a.cvp");
  EXPECT_EQ(project.confFileName(), "/p/a.#conf");
  EXPECT_EQ(project.cacheFileName(), "/p/a.cache");
  EXPECT_EQ(project.projectFolder(), "/p");
  // Saved elsewhere: entries resolve against the new folder at once.
  project.setFilename("/q\\r/b.cvp");
  // The backslash in the new name is read as a separator, giving the folder /q/r.
  EXPECT_EQ(project.projectFolder(), "/q/r");
  EXPECT_EQ(project.AbsolutePath("src\\a.prg"), "/q/r/src/a.prg");
  EXPECT_EQ(project.cacheFileName(), "/q/r/b.cache");
}

TEST(CatViewFolder, ExtensionsByIndex) {
  // Extensions are split on | and trimmed, and indexes start at 0; any out-of-range index,
  // negative included, gives an empty string.
  cCatViewFolder sources("Source files", "*.prg| *.inc |*.h");
  EXPECT_EQ(sources.ExtCount(), 3);
  EXPECT_EQ(sources.Ext(0), "*.prg");
  EXPECT_EQ(sources.Ext(1), "*.inc");
  EXPECT_EQ(sources.Ext(3), "");
  EXPECT_EQ(sources.Ext(-1), "");
  EXPECT_EQ(cCatViewFolder("x", "").ExtCount(), 0);
  EXPECT_EQ(cCatViewFolder("x", "").Ext(0), "");
}
