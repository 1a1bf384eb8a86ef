/*
 * Runs corvane-cli grep over a temporary folder holding a main program, an include in Windows-1252
 * with CRLF line ends, and a binary file. Matches are printed as file:line:column: text or as JSON
 * objects; the exit code is 0 with matches, 1 without and 2 for bad input. A project restricts the
 * search to the files it lists.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "base/Paths.h"
#include "project/cProject.h"
#include "support/ScriptedUserInterface.h"
#include "tools/CliRunner.h"

namespace {

// A main program, an include stored in Windows-1252 and a binary file that
// holds the name too.
class GrepCli : public ::testing::Test {
 protected:
  void SetUp() override {
    main = write("main.prg", "include \"lib.inc\";\nprocess main()\nbegin\n  Enemy_Spawn(1);\nend\n");
    lib = write("lib.inc", QByteArray("// \xC9nemis\r\nprocess enemy_spawn(n)\r\nend\r\n"));
    write("sprites.fpg", QByteArray("FPG\0enemy_spawn", 15));
  }
  QString write(const QString& relative, const QByteArray& bytes) const {
    // The absolute form is returned so expected paths match those the CLI prints.
    const QString file = paths::absoluteFile(dir.path() + '/' + relative);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return file;
  }
  // Sorting makes the checks independent of the order in which files are searched.
  static QStringList sortedLines(const QByteArray& out) {
    QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
  }
  QTemporaryDir dir;
  QString main, lib;
};

}  // namespace

TEST_F(GrepCli, PrintsEveryMatchAsFileLineColumnText) {
  // sprites.fpg also holds enemy_spawn but yields no line. Columns count from 1: "process " is
  // eight characters, so the lib match is at 9; case is ignored by default, matching Enemy_Spawn
  // in main, and the CRLF is not part of the printed text.
  const CliRun run = runCli({"grep", "enemy_spawn", dir.path()});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(sortedLines(run.out), QStringList({lib + ":2:9: process enemy_spawn(n)", main + ":4:3:   Enemy_Spawn(1);"}));

  // 0xC9 is decoded as É and matched by the lowercase é, at column 4 after "// ".
  const CliRun accented = runCli({"grep", "énemis", lib});
  EXPECT_EQ(QString::fromUtf8(accented.out), lib + ":1:4: // Énemis\n");
}

TEST_F(GrepCli, OptionsNarrowTheSearchAndTheExitCodeTellsTheOutcome) {
  struct Case {
    QStringList args;
    int exitCode;
    int lines;
  };
  // Only lib holds the lowercase spelling, so a case-sensitive search finds one line and a
  // case-insensitive one finds both.
  const QList<Case> cases = {
      {{"--case"}, 0, 1},
      {{"--word", "--regex"}, 0, 2},
      {{"--regex", "--case"}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliRun run = runCli(QStringList{"grep", "enemy_spawn", main, lib} + c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(sortedLines(run.out).size(), c.lines);
  }
  // spawn never stands as a whole word and nowhere never appears, so both end with 1.
  EXPECT_EQ(runCli({"grep", "spawn", "--word", main, lib}).exitCode, 1);
  EXPECT_EQ(runCli({"grep", "nowhere", dir.path()}).exitCode, 1);

  // An unbalanced parenthesis is a usage error naming its position; a missing path and a project
  // file that does not exist are usage errors too.
  const CliRun bad = runCli({"grep", "spawn(", "--regex", main});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_TRUE(bad.err.contains("bad pattern: missing closing parenthesis at position 6")) << bad.err.toStdString();
  EXPECT_EQ(runCli({"grep", "x", dir.path() + "/absent"}).exitCode, 2);
  EXPECT_EQ(runCli({"grep", "x", "--project", dir.path() + "/g.cvp", main}).exitCode, 2);
}

TEST_F(GrepCli, JsonAndProjectScope) {
  ScriptedUserInterface ui;
  cProject project(ui);
  project.setFilename(dir.path() + "/game.cvp");
  // Only lib is added, so main.prg, though in the same folder, is not searched.
  ASSERT_TRUE(project.AddFile(lib, false));
  ASSERT_TRUE(project.Save());

  const CliRun run = runCli({"grep", "ENEMY_SPAWN", "--project", project.filename(), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QList<QByteArray> lines = run.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 1);  // main.prg is not in the project
  // length counts the match in characters, 11 for enemy_spawn.
  EXPECT_EQ(QJsonDocument::fromJson(lines[0]).object(), QJsonObject({{"file", lib},
                                                                       {"line", 2},
                                                                       {"column", 9},
                                                                       {"length", 11},
                                                                       {"text", "process enemy_spawn(n)"}}));
}
