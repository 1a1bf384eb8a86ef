/*
 * Tests the "scan" command as runCli runs it: its plain record output, its JSON output, how a
 * project file changes where the scan starts, and the exit codes and messages for bad input. Each
 * test writes its sources into the fixture's scratch folder, runs the tool and checks stdout,
 * stderr and the exit code.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "project/cProject.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedUserInterface.h"
#include "support/SpecialFiles.h"
#include "support/TempProgramFolder.h"
#include "tools/CliRunner.h"

// Gives each test its own scratch folder. Sources are written there with dir.write, which returns
// the full path that later appears in the tool's output.
class ScanCli : public ::testing::Test {
 protected:
  ScratchFolder dir;
};

TEST_F(ScanCli, PrintsTheStoreInCacheFormat) {
  const QString main = dir.write("main.prg", "include \"lib.inc\";\nprocess hero(x)\n");
  const QString lib = dir.write("lib.inc", "global int score; end\n");
  const CliRun run = runCli({"scan", main});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, "");
  // Each record prints as exactly nine lines. The include record comes first, then the record from
  // the included lib.inc, and only then main's process. So the included file's symbols sit between
  // the include and the rest of main.
  const QString expected = QStringList({
                                           "", main, "0", "INCLUDE|" + lib + '|' + main, "0", lib, "", "INCLUDE", "",
                                           "", lib, "4", "1|4|score||" + lib, "0", "score", "", "var", "global",
                                           "", main, "0", "process|hero|" + main, "0", "hero", "x", "process", "",
                                       }).join('\n') + '\n';
  EXPECT_EQ(QString::fromUtf8(run.out), expected);
}

TEST_F(ScanCli, JsonWithAProjectStartsAtTheMainSource) {
  const QString main = dir.write("main.prg", "include \"lib.inc\";\nprocess hero(x)\n");
  const QString lib = dir.write("lib.inc", "type point\nend\n");
  ScriptedUserInterface ui;
  cProject project(ui);
  project.setFilename(dir.path() + "/game.cvp");
  ASSERT_TRUE(project.AddFile(main, false));
  ASSERT_TRUE(project.AddFile(lib, false));
  project.setMainSource("main.prg");
  ASSERT_TRUE(project.Save());

  // Asked to scan lib.inc with a project, the tool starts at the project's main source. main.prg
  // includes lib.inc, so three records come back: the include, "point" and "hero".
  const CliRun run = runCli({"scan", lib, "--project", project.filename(), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonArray records = QJsonDocument::fromJson(run.out).array();
  ASSERT_EQ(records.size(), 3);
  EXPECT_EQ(records.at(1).toObject(), QJsonObject({{"filename", lib},
                                                   {"name", "point"},
                                                   {"icon", 2},
                                                   {"lineNum", 0},
                                                   {"father", ""},
                                                   {"key", "type|point|" + lib},
                                                   {"varType", "type"},
                                                   {"varAmbient", ""},
                                                   {"parameters", ""}}));
  EXPECT_EQ(records.at(2).toObject().value("name"), "hero");
  // Without --project only lib.inc itself is scanned, so the single "point" record is left.
  EXPECT_EQ(QJsonDocument::fromJson(runCli({"scan", lib, "--json"}).out).array().size(), 1);
}

// A main source that is an endless device or a FIFO is not read: the scan
// ends at once and says why.
TEST_F(ScanCli, AProjectWhoseMainSourceIsNoFileEndsAtOnce) {
  // Runs the same checks twice, once with main.prg as a FIFO and once as an endless device.
  for (const bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "FIFO" : "device");
    QTemporaryDir folder;
    const QString lib = folder.path() + "/lib.inc";
    const QString main = folder.path() + "/main.prg";
    QFile out(lib);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("process helper()\n");
    out.close();
    ASSERT_TRUE(fifo ? specialfiles::makeFifo(main) : specialfiles::makeEndlessDevice(main));
    ScriptedUserInterface ui;
    cProject project(ui);
    project.setFilename(folder.path() + "/game.cvp");
    ASSERT_TRUE(project.AddFile(lib, false));
    project.setMainSource("main.prg");
    ASSERT_TRUE(project.Save());
    const CliRun run = runCli({"scan", lib, "--project", project.filename()});
    // The exit code stays 0 here. Only stderr reports the refused main source, and stdout is empty
    // because nothing at all is scanned, not even lib.inc.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(QString::fromUtf8(run.err), main + ": not a file\n");
  }
}

// Exit code 1 marks a file that is missing or is a folder, and a project that can't be read. Code
// 2 marks a usage error such as no file or an unknown option. --help exits with 0.
TEST_F(ScanCli, FailuresAndUsage) {
  const CliRun missing = runCli({"scan", dir.path() + "/none.prg"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, (dir.path() + "/none.prg: the file does not exist\n").toUtf8());
  EXPECT_EQ(runCli({"scan", dir.path()}).exitCode, 1);
  EXPECT_EQ(runCli({"scan"}).exitCode, 2);
  EXPECT_EQ(runCli({"scan", "a.prg", "--bogus"}).exitCode, 2);
  const CliRun help = runCli({"scan", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains("--project FILE.cvp"));

  const QString main = dir.write("main.prg", "process p()\n");
  EXPECT_EQ(runCli({"scan", main, "--project", dir.path() + "/none.cvp"}).exitCode, 1);
  // A program folder without Help/fdl.lan makes the tool stop before scanning. It exits with 1 and
  // prints this exact text.
  TempProgramFolder emptyHome;  // no Help/fdl.lan
  const CliRun fatal = runCli({"scan", main});
  EXPECT_EQ(fatal.exitCode, 1);
  EXPECT_EQ(fatal.err, (emptyHome.path() + "/Help/fdl.lan is missing!. Applicatio termited.\n").toUtf8());
}
