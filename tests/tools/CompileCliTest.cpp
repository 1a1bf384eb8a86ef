/*
 * Runs corvane-cli compile as a separate process against shell scripts named fxc, kept in a
 * temporary home folder whose Config.ini points FenixPath at their folder. Each script writes its
 * arguments and working folder beside itself, so a test can read back exactly how the CLI started
 * the compiler. SetUp gives every test a three-line game.prg and the fenix folder as configured;
 * writeCompiler must run before the CLI for a compiler to exist there and be executable. The tests
 * cover success, error lines, missing compilers and sources, projects with their own compiler, and
 * interrupts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>

#include "project/cProject.h"
#include "support/ScopedEnvironment.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"
#include "tools/CliRunner.h"

namespace {

const QByteArray kBanner =
    "FXC 0.93 (2005/03/27) - Copyright (C) 1999 Jose Luis Cebrian\n"
    "Fenix comes with ABSOLUTELY NO WARRANTY; see COPYING for details\n";

class CompileCli : public ::testing::Test {
 protected:
  // Every test starts from this minimal program and the fenix folder; tests that need another
  // source or folder overwrite these files afterwards.
  void SetUp() override {
    home.write("game/game.prg", "program game;\nbegin\nend\n");
    useFenixFolder(home.file("fenix"));
  }

  // Rewrites Config.ini with CRLF line ends and Debug=1; with this setting the first test expects
  // the compiler to receive -g before the source.
  void useFenixFolder(const QString& folder) {
    home.write("Config.ini", "[Run]\r\nFenixPath=" + folder.toUtf8() + "\r\nDebug=1\r\n");
  }

  // A fake fxc in `folder`: records its arguments and working folder beside
  // itself, prints the banner and `body`, and writes the compiled program
  // beside the source when asked.
  void writeCompiler(const QString& folder, const QByteArray& body, bool writesProgram) {
    QByteArray script =
        "#!/bin/sh\nhere=$(dirname \"$0\")\n"
        "for a; do printf '%s\\n' \"$a\"; done > \"$here/fxc.args\"\n"
        "pwd > \"$here/fxc.cwd\"\n"
        "printf '" + kBanner + "'\n" + body + "\n";
    // The source is the last argument, and ${last%.*} drops its extension, so game.prg yields
    // game.dcb in the source's own folder.
    if (writesProgram) script += "for a; do last=$a; done\nprintf 'dcb' > \"${last%.*}.dcb\"\n";
    home.write(folder + "/fxc", script);
    // Owner read, write and execute bits make the script runnable; a file written without them is
    // what the not-started case relies on.
    QFile::setPermissions(home.file(folder + "/fxc"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // Reads a record written by a script, one entry per line, dropping empty lines so the trailing
  // newline adds no entry.
  QStringList recorded(const QString& file) const {
    return QString::fromUtf8(home.read(file)).split('\n', Qt::SkipEmptyParts);
  }
  bool exists(const QString& relative) const { return QFileInfo::exists(home.file(relative)); }
  QString source() const { return home.file("game/game.prg"); }

  TempProgramFolder home;
};

TEST_F(CompileCli, CompilesBesideTheSourceAndPrintsTheOutput) {
  writeCompiler("fenix", "echo 'Fichero game.dcb grabado (120 bytes):'", true);
  // The stale program lets the later check prove the compiler's new one replaced it; stdout must
  // carry the compiler's output unchanged and stderr stays empty.
  home.write("game/game.dcb", "old");

  const CliRun run = runCli({"compile", source()});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, kBanner + "Fichero game.dcb grabado (120 bytes):\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(home.read("game/game.dcb"), "dcb");
  EXPECT_EQ(recorded("fenix/fxc.args"), QStringList({"-g", source()}));
  // The compiler must run inside the source's folder; the expected value is that folder's
  // canonical path.
  EXPECT_EQ(recorded("fenix/fxc.cwd"), QStringList{QFileInfo(home.file("game")).canonicalFilePath()});
}

TEST_F(CompileCli, AnErrorLineEndsTheOutputAndFails) {
  // Each case gives the shell command that prints one error line and the place the CLI must
  // resolve it to: a quoted include is taken relative to the source's folder, a line without a
  // number points at the source alone, and a missing include points at the source line that
  // includes it.
  struct Case {
    const char* name;
    QByteArray printed;  // shell command printing the error line
    QString errorLine;
    QString location;
  };
  const Case cases[] = {
      {"standard output, the source itself", "echo 'Error in file game.prg at line 12: Unknown identifier (\"FOO\")'",
       "Error in file game.prg at line 12: Unknown identifier (\"FOO\")", home.file("game/game.prg:12")},
      {"standard error, quoted include", "echo \"Error in file 'inc/defs.inc' at line 3: Syntax error (;)\" >&2",
       "Error in file 'inc/defs.inc' at line 3: Syntax error (;)", home.file("game/inc/defs.inc:3")},
      {"no line number", "echo 'Error in file game.prg: out of memory'", "Error in file game.prg: out of memory",
       source()},
      {"missing include, on its INCLUDE line", "echo 'NotHere.inc: file not found'", "NotHere.inc: file not found",
       home.file("game/game.prg:2")},
  };
  home.write("game/game.prg", "program game;\ninclude \"nothere.inc\";\nbegin\nend\n");
  for (const Case& c : cases) {
    writeCompiler("fenix", c.printed, false);
    // Each case starts with a stale program, which must be gone after the failed compile.
    home.write("game/game.dcb", "old");

    const CliRun run = runCli({"compile", source()});
    EXPECT_EQ(run.exitCode, 1) << c.name;
    // Standard output repeats the compiler's output, then adds "error: LOCATION: LINE", for the
    // first case .../game/game.prg:12 followed by the line itself; standard error holds only the
    // error line.
    const QString expected = QString::fromUtf8(kBanner) + QStringLiteral("%1\nerror: %2: %1\n");
    EXPECT_EQ(QString::fromUtf8(run.out), expected.arg(c.errorLine, c.location)) << c.name;
    EXPECT_EQ(QString::fromUtf8(run.err), c.errorLine + '\n') << c.name;  // the IDE's message box
    EXPECT_FALSE(exists("game/game.dcb")) << c.name;
  }
}

TEST_F(CompileCli, WithoutACompilerAnywhereNothingIsCompiled) {
  // PATH names a folder that does not exist, so no compiler can be found there; both an empty
  // FenixPath and a missing folder must then fail before anything runs and leave the old program
  // in place.
  ScopedEnvironmentVariable path("PATH", home.file("no-fenix-here").toUtf8());
  writeCompiler("fenix", "", true);
  for (const QString& folder : {QString(), home.file("missing")}) {
    useFenixFolder(folder);
    home.write("game/game.dcb", "old");
    const CliRun run = runCli({"compile", source()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Fenix Directory is not configured or not exists!\n");
    EXPECT_EQ(home.read("game/game.dcb"), "old");
  }
  // The script in fenix was never started, since it writes fxc.args before anything else.
  EXPECT_FALSE(exists("fenix/fxc.args"));
}

TEST_F(CompileCli, AMissingSourceIsReported) {
  writeCompiler("fenix", "", true);
  // A missing path and a folder are both refused with the path and the reason on stderr, before
  // any compiler is started.
  for (const auto& [given, problem] : {std::pair{home.file("game/nothing.prg"), "the file does not exist"},
                                       std::pair{home.file("game"), "not a file"}}) {
    const CliRun run = runCli({"compile", given});
    EXPECT_EQ(run.exitCode, 1) << problem;
    EXPECT_EQ(run.out, "") << problem;
    EXPECT_EQ(QString::fromUtf8(run.err), given + ": " + problem + '\n');
  }
  EXPECT_FALSE(exists("fenix/fxc.args"));
}

// Without a compiled program the compilation has not succeeded, whatever the
// compiler printed.
TEST_F(CompileCli, ACompilerThatLeavesNoProgramFails) {
  const QString program = home.file("game/game.dcb");
  // Written without execute permission, this fxc cannot be started; the CLI reports that on stdout
  // and then fails because game.dcb was never written.
  home.write("fenix/fxc", "not a program");
  const CliRun notStarted = runCli({"compile", source()});
  EXPECT_EQ(notStarted.exitCode, 1);
  EXPECT_EQ(notStarted.out, "Error: CreateProcess failed. 13\n");
  EXPECT_EQ(QString::fromUtf8(notStarted.err), program + " no found!\n");

  // A compiler that runs but writes no program prints only the banner, and the CLI still fails on
  // the missing game.dcb.
  writeCompiler("fenix", "", false);
  const CliRun silent = runCli({"compile", source()});
  EXPECT_EQ(silent.exitCode, 1);
  EXPECT_EQ(silent.out, kBanner);
  EXPECT_EQ(QString::fromUtf8(silent.err), program + " no found!\n");
}

TEST_F(CompileCli, AProjectBringsItsFenixFolderArgumentsAndCompilationFolder) {
  // Two compilers exist; only the one in "own fenix", whose folder name holds a space, may run.
  writeCompiler("fenix", "", true);
  writeCompiler("own fenix", "echo 'Fichero game.dcb grabado (8 bytes):'", true);
  QDir().mkpath(home.file("game/bin"));
  home.write("game/bin/game.dcb", "old");
  ScriptedUserInterface ui;
  cProject project(ui);
  project.setFilename(home.file("game/game.cvp"));
  // The compilation folder is relative to the project's folder, so the program is expected in
  // game/bin.
  project.setCompilationDir("bin");
  project.setUseOtherFenix(true);
  project.setFenixDir(home.file("own fenix"));
  // The quoted part must reach the compiler as one argument, giving -i, inc dir, -a and then the
  // source, with no -g.
  project.setCompilerArguments("-i \"inc dir\" -a");
  ASSERT_TRUE(project.Save());

  // The project's own Fenix folder is used only when asked to trust the project.
  const CliRun refused = runCli({"compile", source(), "--project", home.file("game/game.cvp")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(QString::fromUtf8(refused.err), "This project uses the Fenix compiler in " + home.file("own fenix") +
                                                ". Use it? Refused: --trust-project allows it.\n");
  EXPECT_FALSE(exists("own fenix/fxc.args"));

  // The trust flag is accepted before or after the project, and the project may follow as a
  // separate argument or after =.
  for (const QStringList& projectArgs : {QStringList{"--project", home.file("game/game.cvp"), "--trust-project"},
                                         QStringList{"--trust-project", "--project=" + home.file("game/game.cvp")}}) {
    const CliRun run = runCli(QStringList{"compile", source()} + projectArgs);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, kBanner + "Fichero game.dcb grabado (8 bytes):\n");
    EXPECT_EQ(recorded("own fenix/fxc.args"), QStringList({"-i", "inc dir", "-a", source()}));
    EXPECT_EQ(home.read("game/bin/game.dcb"), "dcb");
    // Nothing is written beside the source when the project names a compilation folder.
    EXPECT_FALSE(exists("game/game.dcb"));
  }
  EXPECT_FALSE(exists("fenix/fxc.args"));

  // A file that is not a project fails with the loader's message, and the configured compiler is
  // not started.
  home.write("game/other.cvp", "not a project");
  const CliRun rejected = runCli({"compile", source(), "--project", home.file("game/other.cvp")});
  EXPECT_EQ(rejected.exitCode, 1);
  EXPECT_EQ(rejected.out, "");
  EXPECT_EQ(QString::fromUtf8(rejected.err), home.file("game/other.cvp") + " Unrecognized file format!\n");
  EXPECT_FALSE(exists("fenix/fxc.args"));
}

// A process counts as gone once /proc has no entry for it, or its state, the third space-separated
// field of stat, is Z: ended but not yet reaped.
bool processGone(const QString& pid) {
  QFile stat("/proc/" + pid + "/stat");
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QList<QByteArray> fields = stat.readAll().split(' ');
  return fields.size() > 2 && fields[2] == "Z";
}

TEST_F(CompileCli, AnInterruptEndsTheCompilerAndItsChildren) {
  // The script records its own pid, starts a background sleep, records that pid and waits, so the
  // signal arrives while the compiler and a child of it are both alive.
  writeCompiler("fenix", "echo $$ > \"$here/fxc.pid\"\nsleep 30 &\necho $! > \"$here/sleep.pid\"\nwait", true);
  // Expected exit codes are 128 plus the signal number: SIGINT is 2, giving 130, and SIGTERM is
  // 15, giving 143.
  for (const auto& [signal, exitCode] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
    // Removing the previous run's sleep.pid makes the wait below see only this run's child.
    QFile::remove(home.file("fenix/sleep.pid"));
    QProcess cli;
    cli.start(QStringLiteral(CORVANE_BUILD_PROGRAM_DIR "/corvane-cli"), {"compile", source()});
    // Polls for up to ten seconds until the child is started and recorded, then signals the CLI
    // itself, not the compiler.
    QDeadlineTimer started(10000);
    while (!exists("fenix/sleep.pid") && !started.hasExpired()) QThread::msleep(20);
    ASSERT_TRUE(exists("fenix/sleep.pid")) << signal;
    ::kill(static_cast<pid_t>(cli.processId()), signal);
    ASSERT_TRUE(cli.waitForFinished(10000)) << signal;
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << signal;
    EXPECT_EQ(cli.exitCode(), exitCode) << signal;
    EXPECT_EQ(cli.readAllStandardOutput(), kBanner) << signal;
    // The pids come from both records; for up to five seconds the test waits until each has ended,
    // so a compiler or child still alive after the CLI exits fails the check.
    const QStringList pids = recorded("fenix/fxc.pid") + recorded("fenix/sleep.pid");
    QDeadlineTimer ended(5000);
    auto allGone = [&] { return std::all_of(pids.begin(), pids.end(), processGone); };
    while (!allGone() && !ended.hasExpired()) QThread::msleep(20);
    EXPECT_TRUE(allGone()) << "left running: " << pids.join(' ').toStdString();
    // The interrupted compiler never reached the step that writes game.dcb.
    EXPECT_FALSE(exists("game/game.dcb")) << signal;
  }
}

}  // namespace
