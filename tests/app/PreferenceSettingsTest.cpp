/*
 * Tests reading and writing the preference keys in Config.ini. It covers the defaults for a
 * missing file, how each key reads odd texts, a full round trip, and a reported write failure. The
 * files use CRLF line ends and the sections General, Appearance and Run.
 */
#include <gtest/gtest.h>

#include "app/PreferenceSettings.h"
#include "support/TempProgramFolder.h"

namespace {

TEST(PreferenceSettings, MissingFileReadsAsTheDialogsDefaults) {
  TempProgramFolder folder;
  const PreferenceSettings s = readPreferenceSettings(folder.file("Config.ini"));
  EXPECT_TRUE(s.askFileRegister);
  EXPECT_TRUE(s.xpStyle);
  EXPECT_TRUE(s.run.Debug);
  EXPECT_FALSE(s.bitmapBacks);
  EXPECT_FALSE(s.run.Filter);
  EXPECT_FALSE(s.run.DoubleBuffer);
  EXPECT_FALSE(s.run.SaveOnExecute);
  EXPECT_TRUE(s.checkAsYouType);
  EXPECT_EQ(s.run.FenixPath, "");
}

// Texts that are neither a number nor True/False keep the initial state:
// ticked for the XP look and debug mode, clear for the others.
TEST(PreferenceSettings, ReadsEachKeyByItsOwnRules) {
  TempProgramFolder folder;
  // Worked through the rules: AskFileRegister=no stays ticked because only upper-case NO clears
  // it, TRUE is true, and 2 and -1 count as true numbers. maybe, x and yes are neither, so XPStyle
  // and Debug keep their ticked start and DoubleBuffer its clear one. A FenixPath of one space
  // reads as empty.
  folder.write("Config.ini",
               "[General]\r\nAskFileRegister=no\r\n"
               "[Appearance]\r\nXPStyle=maybe\r\nBitmapBacks=TRUE\r\n"
               "[Run]\r\nFenixPath= \r\nDebug=yes\r\nFilter=2\r\nDoubleBuffer=x\r\nSaveOnExecute=-1\r\n");
  const PreferenceSettings s = readPreferenceSettings(folder.file("Config.ini"));
  EXPECT_TRUE(s.askFileRegister);  // only exactly "NO" clears it
  EXPECT_TRUE(s.xpStyle);
  EXPECT_TRUE(s.bitmapBacks);
  EXPECT_EQ(s.run.FenixPath, "");
  EXPECT_TRUE(s.run.Debug);
  EXPECT_TRUE(s.run.Filter);
  EXPECT_FALSE(s.run.DoubleBuffer);
  EXPECT_TRUE(s.run.SaveOnExecute);
  folder.write("Config.ini", "[General]\r\nAskFileRegister=NO\r\n");
  EXPECT_FALSE(readPreferenceSettings(folder.file("Config.ini")).askFileRegister);
}

TEST(PreferenceSettings, EveryValueSurvivesAWriteAndARead) {
  TempProgramFolder folder;
  const QString file = folder.file("Config.ini");
  PreferenceSettings flipped;
  flipped.askFileRegister = false;
  flipped.xpStyle = false;
  flipped.bitmapBacks = true;
  // C++ designated initializers must follow the members' declared order. The path holds a space to
  // check that it survives.
  flipped.run = {.FenixPath = "/opt/fenix 0.84", .Debug = false, .Filter = true, .DoubleBuffer = true,
                 .SaveOnExecute = true};
  flipped.checkAsYouType = false;
  // Both the flipped set and the defaults must round-trip, so no value is lost in either
  // direction.
  for (const PreferenceSettings& settings : {flipped, PreferenceSettings{}}) {
    ASSERT_TRUE(writePreferenceSettings(file, settings));
    EXPECT_EQ(readPreferenceSettings(file), settings);
  }
  writePreferenceSettings(file, flipped);
  const QByteArray text = folder.read("Config.ini");
  // AskFileRegister turned off is written as NO, the one text that reads back as off. The other
  // flags are written as True and False.
  for (const char* line : {"AskFileRegister=NO\r\n", "XPStyle=False\r\n", "BitmapBacks=True\r\n",
                           "FenixPath=/opt/fenix 0.84\r\n", "Debug=False\r\n", "SaveOnExecute=True\r\n",
                           "CheckAsYouType=False\r\n"})
    EXPECT_TRUE(text.contains(line)) << line << "\n" << text.toStdString();
}

TEST(PreferenceSettings, AFailedWriteIsReported) {
  TempProgramFolder folder;
  // A folder takes the file's name, so the file cannot be created and the write must return false.
  folder.write("Config.ini/keep", "a folder where the file should be");
  EXPECT_FALSE(writePreferenceSettings(folder.file("Config.ini"), PreferenceSettings{}));
}

}  // namespace
