/*
 * Runs corvane-cli run, which compiles a source with fxc and then starts fxi on the program,
 * against shell scripts in a temporary fenix folder. Compiler output goes to standard error so
 * standard output carries only the game's bytes, and the game's exit code becomes the CLI's.
 * Further tests cover a compile error that stops before the interpreter, an interpreter that
 * cannot start, an interrupt that must end the game's whole process tree, help text, and a run
 * against a real Fenix installation that is skipped when none is found.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>

#include "support/RealFenix.h"
#include "support/ScopedEnvironment.h"
#include "support/TempProgramFolder.h"
#include "tools/CliRunner.h"

namespace {

class RunCli : public ::testing::Test {
 protected:
  void SetUp() override { home.write("game/game.prg", "program game;\nbegin\nend\n"); }

  void useFenixFolder(const QString& folder) {
    home.write("Config.ini", "[Run]\r\nFenixPath=" + folder.toUtf8() + "\r\nDebug=0\r\n");
  }
  void writeProgram(const QString& name, const QByteArray& body) {
    home.write("fenix/" + name, "#!/bin/sh\nhere=$(dirname \"$0\")\n" + body + "\n");
    QFile::setPermissions(home.file("fenix/" + name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Rewriting Config.ini on each call keeps FenixPath on the fenix folder whatever a test wrote
    // before.
    useFenixFolder(home.file("fenix"));
  }
  // A 0.93 compiler as built from source: everything on standard output,
  // exit code 1 after a good build.
  void writeCompiler(const QByteArray& body = "echo 'Fichero game.dcb grabado (8 bytes):'") {
    // The final exit 1 follows a good build, so the CLI must judge success by the written
    // game.dcb; the first test proves it by running the game anyway.
    writeProgram("fxc", "echo 'FXC 0.93'\n" + body + "\nfor a; do last=$a; done\nprintf dcb > \"${last%.*}.dcb\"\nexit 1");
  }
  QStringList recorded(const QString& file) const {
    return QString::fromUtf8(home.read(file)).split('\n', Qt::SkipEmptyParts);
  }
  QString source() const { return home.file("game/game.prg"); }

  TempProgramFolder home;
};

TEST_F(RunCli, TheGamesOutputAndExitCodePassThroughWithItsArguments) {
  writeCompiler();
  writeProgram("fxi",
               "for a; do printf '%s\\n' \"$a\"; done > \"$here/fxi.args\"\npwd > \"$here/fxi.cwd\"\n"
               "echo 'hello from SAY'\nprintf 'caf\\351\\n'\necho 'Error: Division por cero' >&2\nexit 7");
  // Everything after the first -- goes to the game unchanged and after the program's path,
  // including a second -- and "two words" as one argument.
  const CliRun run = runCli({"run", source(), "--", "--level", "two words", "--"});
  EXPECT_EQ(run.exitCode, 7) << run.err.toStdString();
  // The 0xE9 byte passes through without being re-encoded.
  EXPECT_EQ(run.out, "hello from SAY\ncaf\xe9\n") << "the game's bytes pass through unchanged";
  // Compiler output and the game's own stderr share standard error, in that order.
  EXPECT_EQ(run.err, "FXC 0.93\nFichero game.dcb grabado (8 bytes):\nError: Division por cero\n");
  EXPECT_EQ(recorded("fenix/fxi.args"), (QStringList{home.file("game/game.dcb"), "--level", "two words", "--"}));
  EXPECT_EQ(recorded("fenix/fxi.cwd"), QStringList{QFileInfo(home.file("game")).canonicalFilePath()});
  // Only the source and its program remain; no other files are left in the source folder.
  EXPECT_EQ(QDir(home.file("game")).entryList(QDir::Files), (QStringList{"game.dcb", "game.prg"}));
}

TEST_F(RunCli, ACompileErrorEndsAsCompileDoesAndNothingRuns) {
  home.write("game/game.prg", "program game;\ninclude \"nothere.inc\";\nbegin\nend\n");
  // The compiler exits 1 without writing game.dcb; the error line is repeated and given a location
  // as compile does, but all on stderr, and the game is never started.
  writeProgram("fxc", "echo 'FXC 0.93'\necho 'nothere.inc: file not found'\nexit 1");
  writeProgram("fxi", "touch \"$here/fxi.ran\"");
  const CliRun run = runCli({"run", source()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(QString::fromUtf8(run.err), "FXC 0.93\nnothere.inc: file not found\nnothere.inc: file not found\n"
                                        "error: " + source() + ":2: nothere.inc: file not found\n");
  EXPECT_FALSE(QFileInfo::exists(home.file("fenix/fxi.ran")));
}

TEST_F(RunCli, AnInterpreterThatCannotStartIsReported) {
  writeCompiler();
  // Without execute permission the interpreter cannot start; the reason follows the compiler
  // output.
  home.write("fenix/fxi", "not a program");
  const CliRun run = runCli({"run", source()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(QString::fromUtf8(run.err), "FXC 0.93\nFichero game.dcb grabado (8 bytes):\nThe Fenix interpreter " +
                                            home.file("fenix/fxi") + " could not be started: Permission denied.\n");
}

// A pid counts as gone when /proc has no entry for it or its state field is Z, ended but not
// reaped.
bool processGone(const QString& pid) {
  QFile stat("/proc/" + pid + "/stat");
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QList<QByteArray> fields = stat.readAll().split(' ');
  return fields.size() > 2 && fields[2] == "Z";
}

TEST_F(RunCli, AnInterruptEndsTheGameAndWhatItStarted) {
  writeCompiler();
  // The game records its pid, starts a background sleep, records that too, prints running and
  // waits.
  writeProgram("fxi", "echo $$ > \"$here/fxi.pid\"\nsleep 30 &\necho $! > \"$here/sleep.pid\"\necho running\nwait");
  QProcess cli;
  cli.start(QStringLiteral(CORVANE_BUILD_PROGRAM_DIR "/corvane-cli"), {"run", source()});
  // The wait covers the compile and the game's start; SIGINT then goes to the CLI, which must exit
  // 130 after the game's output and leave no recorded process alive.
  QDeadlineTimer started(20000);
  while (!QFileInfo::exists(home.file("fenix/sleep.pid")) && !started.hasExpired()) QThread::msleep(20);
  ASSERT_TRUE(QFileInfo::exists(home.file("fenix/sleep.pid")));
  ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
  ASSERT_TRUE(cli.waitForFinished(10000));
  EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(cli.exitCode(), 130);
  EXPECT_EQ(cli.readAllStandardOutput(), "running\n");
  const QStringList pids = recorded("fenix/fxi.pid") + recorded("fenix/sleep.pid");
  QDeadlineTimer ended(5000);
  auto allGone = [&] { return std::all_of(pids.begin(), pids.end(), processGone); };
  while (!allGone() && !ended.hasExpired()) QThread::msleep(20);
  EXPECT_TRUE(allGone()) << "left running: " << pids.join(' ').toStdString();
}

TEST_F(RunCli, HelpAndUsage) {
  const CliRun help = runCli({"run", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith("Usage: corvane-cli run SOURCE [--project FILE.cvp [--trust-project]] [-- ARGUMENTS]\n"));
  EXPECT_TRUE(runCli({"--help"}).out.contains("\n  run        Compile a source file, then run it with the interpreter.\n"));
  // A missing source is a usage error, exit 2, naming the command's own --help.
  const CliRun missing = runCli({"run"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err, "corvane-cli run: an argument is missing\nTry 'corvane-cli run --help'.\n");
}

// Debian's fenix-fxc and fenix-fxi on PATH, no Fenix folder: what a new user has.
TEST_F(RunCli, TheRealToolchainRunsAGameWithoutSetUp) {
  // The test is skipped unless realFenix finds a toolchain; fenix->debianBuild decides whether the
  // compiler's "saved" line is expected.
  const std::optional<RealFenix> fenix = realFenix();
  if (!fenix) GTEST_SKIP() << kNoRealFenix;
  home.write("game/hello.prg", "program hello;\nbegin\n  say(\"hello world\");\nend\n");
  const CliRun hello = runCli({"run", home.file("game/hello.prg")});
  EXPECT_EQ(hello.exitCode, 0) << hello.err.toStdString();
  EXPECT_EQ(hello.out, "hello world\n");
  if (fenix->debianBuild) EXPECT_TRUE(hello.err.contains("hello.dcb saved")) << hello.err.toStdString();

  // Dividing by zero at run time makes the game fail with exit 1 and an Error line.
  home.write("game/divide.prg", "program divide;\nprivate a = 0;\nbegin\n  say(1 / a);\nend\n");
  const CliRun divide = runCli({"run", home.file("game/divide.prg")});
  EXPECT_EQ(divide.exitCode, 1);
  EXPECT_TRUE(divide.err.contains("Error: ")) << divide.err.toStdString();

  home.write("game/broken.prg", "program broken;\nbegin\n  say(nothing_here);\nend\n");
  const CliRun broken = runCli({"run", home.file("game/broken.prg")});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_EQ(broken.out, "");
  EXPECT_TRUE(broken.err.contains(("error: " + home.file("game/broken.prg") + ":3: Error in file").toUtf8()))
      << broken.err.toStdString();
  // broken has no .dcb because a failed compile leaves no program, while the two that compiled
  // keep theirs.
  EXPECT_EQ(QDir(home.file("game")).entryList(QDir::Files),
            (QStringList{"broken.prg", "divide.dcb", "divide.prg", "game.prg", "hello.dcb", "hello.prg"}));
}

}  // namespace
