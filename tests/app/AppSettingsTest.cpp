/*
 * Tests reading Config.ini into AppSettings: the defaults when the file is missing, how the
 * booleans and the Fenix path are parsed, and the menu styles derived from the XP look.
 */
#include <gtest/gtest.h>

#include "app/AppSettings.h"
#include "base/cInifile.h"
#include "support/TempProgramFolder.h"

namespace {

AppSettings readFrom(const TempProgramFolder& folder) {
  AppSettings settings;
  readAppSettings(folder.file("Config.ini"), settings);
  return settings;
}

TEST(AppSettings, MissingFileGivesEveryDefault) {
  TempProgramFolder folder;
  const AppSettings s = readFrom(folder);
  EXPECT_EQ(s.run.FenixPath, "");
  EXPECT_TRUE(s.run.Debug);
  EXPECT_TRUE(s.XPStyle);
  EXPECT_FALSE(s.run.Filter);
  EXPECT_FALSE(s.run.DoubleBuffer);
  EXPECT_FALSE(s.BitmapBacks);
  EXPECT_TRUE(s.checkAsYouType);
}

// As expected here, 'no', '0' and a quoted space read as false, and 'TRUE' or '2' as true; a blank
// FenixPath stays empty.
TEST(AppSettings, UnreadableBooleansStayFalseAndOthersAreStillRead) {
  TempProgramFolder folder;
  folder.write("Config.ini",
               "[Appearance]\r\nXPStyle=no\r\nBitmapBacks=TRUE\r\n"
               "[Run]\r\nFenixPath= \r\nDebug=no\r\nFilter=2\r\nDoubleBuffer=\" \"\r\n"
               "[Editor]\r\nCheckAsYouType=0\r\n");
  const AppSettings s = readFrom(folder);
  EXPECT_FALSE(s.XPStyle);
  EXPECT_TRUE(s.BitmapBacks);
  EXPECT_EQ(s.run.FenixPath, "");
  EXPECT_FALSE(s.run.Debug);
  EXPECT_TRUE(s.run.Filter);
  EXPECT_FALSE(s.run.DoubleBuffer);
  EXPECT_FALSE(s.checkAsYouType);
}

// Section and key names match regardless of case, and the surrounding spaces and quotes are
// removed from the value.
TEST(AppSettings, FenixPathIsTakenAsItReads) {
  TempProgramFolder folder;
  folder.write("Config.ini", "[run]\r\nfenixpath = \"/opt/fenix\" \r\n");
  EXPECT_EQ(readFrom(folder).run.FenixPath, "/opt/fenix");
}

TEST(AppSettings, MenuStylesFollowTheXpLook) {
  AppSettings s;
  s.XPStyle = true;
  // The XP look gives menu style 1 and toolbar style 2; without it both are 0.
  applyMenuStyles(s);
  EXPECT_EQ(s.menuStyle, 1);
  EXPECT_EQ(s.toolbarStyle, 2);
  s.XPStyle = false;
  applyMenuStyles(s);
  EXPECT_EQ(s.menuStyle, 0);
  EXPECT_EQ(s.toolbarStyle, 0);
}

}  // namespace
