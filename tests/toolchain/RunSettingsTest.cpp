/*
 * Checks how RunSettings loads and saves the [Run] section of a Config.ini. read changes only keys
 * whose values it can read; other keys keep what the object held before. ofProgramFolder gives
 * Debug on and an empty FenixPath when nothing is found. write emits CRLF lines with True/False
 * words and returns false when it cannot write the file.
 */
#include <gtest/gtest.h>

#include "support/TempProgramFolder.h"
#include "toolchain/RunSettings.h"

namespace {

TEST(RunSettings, MissingKeysReadAsTheirDefaults) {
  TempProgramFolder home;
  const RunSettings read = RunSettings::ofProgramFolder();  // no Config.ini at all
  EXPECT_EQ(read, (RunSettings{.FenixPath = "", .Debug = true}));
  home.write("Config.ini", "[Run]\r\nFilter=1\r\n");
  EXPECT_EQ(RunSettings::ofProgramFolder(), (RunSettings{.FenixPath = "", .Debug = true, .Filter = true}));
}

// Keys and sections in any letter case; a boolean as a word or a number. A
// value that is neither leaves the setting as the reader had it: the
// start-up's false, the preferences dialog's ticked debug box.
TEST(RunSettings, OneRuleForUnreadableValuesWhateverTheReaderStartsFrom) {
  // The quotes and trailing spaces around FenixPath are dropped, and DoubleBuffer=2 reads as true.
  TempProgramFolder home;
  home.write("Config.ini", "[run]\r\nfenixpath = \"/opt/fenix 0.93\" \r\nDEBUG=no\r\nFilter=TRUE\r\n"
                           "DoubleBuffer=2\r\nSaveOnExecute=x\r\n");
  const QString file = home.file("Config.ini");
  RunSettings fromStart;
  fromStart.read(file);
  EXPECT_EQ(fromStart, (RunSettings{.FenixPath = "/opt/fenix 0.93", .Debug = false, .Filter = true,
                                    .DoubleBuffer = true, .SaveOnExecute = false}));
  // Starting from true, the unreadable "no" and "x" keep Debug and SaveOnExecute true, while
  // Filter and DoubleBuffer still change.
  RunSettings fromDialog{.Debug = true, .SaveOnExecute = true};
  fromDialog.read(file);
  EXPECT_EQ(fromDialog, (RunSettings{.FenixPath = "/opt/fenix 0.93", .Debug = true, .Filter = true,
                                     .DoubleBuffer = true, .SaveOnExecute = true}));
}

TEST(RunSettings, WhatIsWrittenReadsBackTheSame) {
  TempProgramFolder home;
  const QString file = home.file("Config.ini");
  const RunSettings flipped{.FenixPath = "/opt/fenix", .Debug = false, .Filter = true, .DoubleBuffer = true,
                            .SaveOnExecute = true};
  for (const RunSettings& settings : {flipped, RunSettings{}}) {
    ASSERT_TRUE(settings.write(file));
    // The reader starts with Debug opposite to what was written, so a match proves Debug came from
    // the file.
    RunSettings read{.Debug = !settings.Debug};
    read.read(file);
    EXPECT_EQ(read, settings);
  }
  flipped.write(home.file("fresh.ini"));
  EXPECT_EQ(home.read("fresh.ini"), "[Run]\r\nFenixPath=/opt/fenix\r\nDebug=False\r\nFilter=True\r\n"
                                    "DoubleBuffer=True\r\nSaveOnExecute=True\r\n");
  // A folder named blocked.ini occupies the target path, so write must report failure.
  home.write("blocked.ini/keep", "a folder where the file should be");
  EXPECT_FALSE(flipped.write(home.file("blocked.ini")));
}

}  // namespace
