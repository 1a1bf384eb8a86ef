/*
 * Tests lookups in the program folder that TempProgramFolder sets up. resource finds a shipped
 * file whatever the case or separators of the asked path, and settingsFile prefers an existing
 * file whose name differs only in case.
 */
#include <gtest/gtest.h>

#include "base/ProgramFolder.h"
#include "support/TempProgramFolder.h"

TEST(ProgramFolder, FindsShippedFilesWithoutRegardToCase) {
  TempProgramFolder folder;
  folder.write("help/Fenix/func.htm", "x");
  EXPECT_EQ(programfolder::path(), folder.path());
  EXPECT_EQ(programfolder::resource("Help/fenix/FUNC.htm"), folder.file("help/Fenix/func.htm"));
  EXPECT_EQ(programfolder::resource("Help\\fenix\\func.htm"), folder.file("help/Fenix/func.htm"));
  // Missing files keep the asked spelling, inside the program folder.
  EXPECT_EQ(programfolder::resource("Help/fdl.lan"), folder.file("Help/fdl.lan"));
}

TEST(ProgramFolder, KeepsSettingsInAWritableProgramFolder) {
  TempProgramFolder folder;
  EXPECT_EQ(programfolder::settingsFile("Config.ini"), folder.file("Config.ini"));
  folder.write("config.INI", "");
  EXPECT_EQ(programfolder::settingsFile("Config.ini"), folder.file("config.INI"));
}
