// The background check: the real compiler finds the errors of unsaved texts
// and leaves the user's folder as it was; fake compilers show what the real
// one cannot (a hang, a flood of output, a crash, two checks racing).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "support/RealFenix.h"
#include "support/ScopedEnvironment.h"
#include "support/TempProgramFolder.h"
#include "support/WaitUntil.h"
#include "toolchain/CheckCommand.h"
#include "toolchain/CheckFolder.h"
#include "toolchain/LiveCheck.h"
#include "toolchain/LiveCheckHost.h"

namespace {

// Answers the check's questions from plain fields that a test sets directly: settings, project,
// main and active file, unsaved texts, trusted requests and whether the toolchain is busy.
class FakeCheckHost : public LiveCheckHost {
 public:
  RunSettings fenix;
  OptionalProject openProject;
  QString main;
  QString active;
  QHash<QString, QByteArray> unsaved;
  QList<TrustRequest> trusted;
  bool busy = false;

  RunSettings settings() const override { return fenix; }
  OptionalProject project() const override { return openProject; }
  QString mainSourceFile() const override { return main; }
  QString activeSourceFile() const override { return active; }
  QHash<QString, UnsavedText> unsavedSources() override {
    QHash<QString, UnsavedText> texts;
    for (auto text = unsaved.cbegin(); text != unsaved.cend(); ++text)
      texts.insert(text.key(), [bytes = text.value()] { return bytes; });
    return texts;
  }
  // A request counts as trusted only when an equal one is in trusted.
  bool alreadyTrusts(const TrustRequest& request) const override { return trusted.contains(request); }
  bool toolchainBusy() const override { return busy; }
};

// Names, sizes and modification times of everything below a folder.
QStringList listing(const QString& folder) {
  // Each entry is the relative path, the size (-1 for folders) and the modification time in
  // milliseconds. Entries are sorted so that two listings of an unchanged tree compare equal.
  // Hidden and system entries are included so that a leftover temporary file would show up.
  QStringList entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    entries << QStringLiteral("%1 %2 %3")
                   .arg(QDir(folder).relativeFilePath(info.filePath()))
                   .arg(info.isDir() ? -1 : info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch());
  }
  entries.sort();
  return entries;
}

class LiveCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // runtime receives the check folders through XDG_RUNTIME_DIR, and fenix is where fake
    // compilers are written.
    QDir().mkpath(home.file("runtime"));
    QDir().mkpath(home.file("fenix"));
    // The active document starts as the main source, so every trigger checks main.prg unless a
    // test changes this.
    host.main = game("main.prg");
    host.active = host.main;
    // context is the receiver, so the connection ends when context is destroyed. results collects
    // every emitted result in order.
    QObject::connect(&check, &LiveCheck::checked, &context, [this](const LiveCheckResult& r) { results << r; });
  }
  QString game(const QString& relative) const { return home.file("game/" + relative); }
  void write(const QString& relative, const QByteArray& bytes) { home.write("game/" + relative, bytes); }
  // A fake compiler in the Fenix folder; `body` runs with $here its folder.
  void fakeCompiler(const QByteArray& body) {
    // $here lets a body write marker files such as pid or runs beside the script, and they are
    // read back as fenix/<name>.
    home.write("fenix/fxc", "#!/bin/sh\nhere=$(dirname \"$0\")\n" + body + "\n");
    // Owner read, write and execute only, which is enough for the check to run the script.
    QFile::setPermissions(home.file("fenix/fxc"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    host.fenix.FenixPath = home.file("fenix");
  }
  bool useRealCompiler() {
    if (!realFenix()) return false;
    // The limit is not what these tests are about: a loaded machine must not hit it.
    check.setTimeLimit(60000);
    return true;
  }
  // The next result, after `trigger`. Waits in an event loop that wakes for
  // the compiler's output (a loop that sleeps between looks would hold back a
  // compiler that prints a lot, ten seconds for 100 MB).
  std::optional<LiveCheckResult> next(const std::function<void()>& trigger) {
    const qsizetype before = results.size();
    // A new result alone is not enough: the check must also have stopped, so a result followed by
    // another check starting is not taken as the end.
    const auto done = [&] { return results.size() > before && !check.isRunning(); };
    trigger();
    QEventLoop loop;
    QTimer look;
    // The 10 ms timer only looks at done. The compiler's output is handled by this same loop in
    // between looks.
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
      if (done()) loop.quit();
    });
    look.start(10);
    // After 30 s the loop ends anyway, and a result that has not arrived comes back as nullopt.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!done()) return std::nullopt;
    return results.last();
  }
  QStringList checkFolders() const {
    // Check folders live under runtime and are named corvane-check-*. The tests expect none to be
    // left once a result has arrived.
    return QDir(home.file("runtime")).entryList({"corvane-check-*"}, QDir::AllEntries | QDir::Hidden);
  }

  TempProgramFolder home;
  // Declared after home so that home's runtime path exists when the variable is set, and before
  // check so that the check is built, and destroyed, while the variable is in place.
  ScopedEnvironmentVariable runtime{"XDG_RUNTIME_DIR", home.file("runtime").toUtf8()};
  FakeCheckHost host;
  LiveCheck check{host};
  QObject context;
  QList<LiveCheckResult> results;
};

TEST_F(LiveCheckTest, TheRealCompilerFindsErrorsInUnsavedTextsAndLeavesTheFolderAsItWas) {
  if (!useRealCompiler()) GTEST_SKIP() << kNoRealFenix;
  write("main.prg", "program main;\ninclude \"sub/engine.inc\";\nbegin\n  a = 1;\nend\n");
  write("sub/engine.inc", "global\n  int a;\nend\n");
  write("notes.txt", "the user's own file\n");
  // Taken before any check, so the end can show that nothing under game was written, removed or
  // touched.
  const QStringList before = listing(home.file("game"));
  struct Step {
    const char* what;
    QHash<QString, QByteArray> unsaved;
    CheckFinding::Kind kind;
    QString file;
    int line;
    QString token;
  };
  const QList<Step> steps = {
      {"the saved program compiles", {}, CheckFinding::Kind::Passed, {}, 0, {}},
      {"an unknown name typed in the main source",
       {{game("main.prg"), "program main;\ninclude \"sub/engine.inc\";\nbegin\n  a = 1;\n  b = 2;\nend\n"}},
       CheckFinding::Kind::Error, game("main.prg"), 5, "B"},
      {"a missing ';' in the include",
       {{game("sub/engine.inc"), "global\n  int a\nend\n"}}, CheckFinding::Kind::Error, game("sub/engine.inc"), 3, "END"},
      {"a missing END: line 0, the last line with text",
       {{game("main.prg"), "program main;\ninclude \"sub/engine.inc\";\nbegin\n  a = 1;\n\n"}},
       CheckFinding::Kind::Error, game("main.prg"), 4, {}},
      {"an include the compiler cannot find: its INCLUDE line",
       {{game("main.prg"), "program main;\ninclude \"sub/engine.inc\";\ninclude \"nothere.inc\";\nbegin\nend\n"}},
       CheckFinding::Kind::Error, game("main.prg"), 3, "nothere.inc"},
      {"fixed again, unsaved", {{game("main.prg"), "program main;\ninclude \"sub/engine.inc\";\nbegin\nend\n"}},
       CheckFinding::Kind::Passed, {}, 0, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Each step replaces all unsaved texts, so an empty hash checks the saved files.
    host.unsaved = step.unsaved;
    const std::optional<LiveCheckResult> result = next([&] { check.documentEdited(); });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->program, game("main.prg"));
    // files lists the program and its include in every step, whichever of them holds the unsaved
    // text.
    EXPECT_EQ(result->files, (QStringList{game("main.prg"), game("sub/engine.inc")}));
    EXPECT_EQ(result->finding.kind, step.kind) << result->finding.text.toStdString() << result->finding.note.toStdString();
    EXPECT_EQ(result->finding.file, step.file);
    EXPECT_EQ(result->finding.line, step.line);
    EXPECT_EQ(result->finding.token, step.token);
    // The check folder is already gone when each result arrives.
    EXPECT_TRUE(checkFolders().isEmpty());
  }
  EXPECT_EQ(listing(home.file("game")), before) << "no .dcb, no temporary file, no changed time";
}

TEST_F(LiveCheckTest, TheActiveDocumentsProgramIsChecked) {
  if (!useRealCompiler()) GTEST_SKIP() << kNoRealFenix;
  write("main.prg", "program main;\ninclude \"engine.inc\";\nbegin\nend\n");
  write("engine.inc", "global\n  int a;\nend\n");
  write("other.prg", "program other;\nbegin\n  nothing();\nend\n");
  // Which files the main source has is known after its first check: a
  // document that is none of them is then checked as a program of its own.
  host.active = game("other.prg");
  check.documentSwitched();
  ASSERT_TRUE(waitUntil([&] { return results.size() == 2 && !check.isRunning(); }));
  EXPECT_EQ(results[0].program, game("main.prg"));
  EXPECT_EQ(results[1].program, game("other.prg"));
  EXPECT_EQ(results[1].finding.line, 3);
  // engine.inc is one of main.prg's files, so switching to it checks main.prg.
  host.active = game("engine.inc");
  std::optional<LiveCheckResult> result = next([&] { check.documentSwitched(); });
  ASSERT_TRUE(result);
  EXPECT_EQ(result->program, game("main.prg"));
  // Without a main source, the active document.
  host.main.clear();
  host.active = game("engine.inc");
  result = next([&] { check.documentSwitched(); });
  ASSERT_TRUE(result);
  EXPECT_EQ(result->program, game("engine.inc"));
}

TEST_F(LiveCheckTest, AProgramThatIsNotThereIsSaidToBeMissing) {
  // main.prg is never written here, so what the compiler returns does not matter.
  fakeCompiler("exit 0");
  const std::optional<LiveCheckResult> result = next([&] { check.documentSwitched(); });
  ASSERT_TRUE(result);
  EXPECT_EQ(result->finding.kind, CheckFinding::Kind::NotChecked);
  EXPECT_EQ(result->finding.note, "main.prg was not found");
  EXPECT_TRUE(checkFolders().isEmpty());
}

// A compiler that hangs is ended after two seconds with everything it
// started; that program is then left alone until it is saved.
TEST_F(LiveCheckTest, AHangingCompilerIsEndedAndTheProgramBacksOffUntilSaved) {
  write("main.prg", "program main; begin end\n");
  // The script records its own pid and the pid of a background sleep, then waits, so only the time
  // limit can end it. The default limit is kept here.
  fakeCompiler("echo $$ > \"$here/pid\"\nsleep 60 &\necho $! > \"$here/child\"\nwait");
  std::optional<LiveCheckResult> result = next([&] { check.documentSwitched(); });
  ASSERT_TRUE(result);
  EXPECT_EQ(result->finding.kind, CheckFinding::Kind::NotChecked);
  EXPECT_EQ(result->finding.note, "main.prg took longer than 2 s to check: it is checked again when saved");
  EXPECT_TRUE(checkFolders().isEmpty());
  for (const char* name : {"fenix/pid", "fenix/child"}) {
    const pid_t pid = home.read(name).trimmed().toInt();
    ASSERT_GT(pid, 0);
    // kill with signal 0 fails once the process is gone, so both the script and its child must
    // have been ended.
    EXPECT_TRUE(waitUntil([&] { return ::kill(pid, 0) != 0; })) << name << " still runs";
  }
  // Removed so that any later run would show by writing it again.
  QFile::remove(home.file("fenix/pid"));
  check.documentEdited();
  check.documentSwitched();
  // Longer than the pause before a check, so an edit or a switch would have started one by now.
  QThread::msleep(LiveCheck::kPauseMs + 300);
  QCoreApplication::processEvents();
  EXPECT_FALSE(check.isRunning());
  EXPECT_FALSE(QFile::exists(home.file("fenix/pid"))) << "checked again before a save";
  // The new body marks its run by writing "again", which shows the save is what ran it.
  fakeCompiler("echo again > \"$here/pid\"; exit 0");
  result = next([&] { check.documentSaved(); });
  ASSERT_TRUE(result);
  EXPECT_EQ(home.read("fenix/pid"), "again\n");
}

// 100 MB of output, a crash: the check ends without a verdict, the folder goes.
TEST_F(LiveCheckTest, ACompilerThatFloodsOrCrashesGivesNoVerdictAndLeavesNothing) {
  write("main.prg", "program main; begin end\n");
  // A long limit, so that neither case is ended by time.
  check.setTimeLimit(60000);
  // One body prints 100 MB of x; the other kills itself with SIGSEGV.
  for (const char* body : {"head -c 100000000 /dev/zero | tr '\\0' x", "kill -SEGV $$"}) {
    SCOPED_TRACE(body);
    fakeCompiler(body);
    const std::optional<LiveCheckResult> result = next([&] { check.documentSwitched(); });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->finding.kind, CheckFinding::Kind::NotChecked);
    EXPECT_TRUE(result->finding.note.startsWith("main.prg was not checked: the compiler ended without a verdict"))
        << result->finding.note.toStdString();
    // The note stays short however much the compiler printed.
    EXPECT_LE(result->finding.note.size(), 300);
    EXPECT_TRUE(checkFolders().isEmpty());
  }
}

// Each compiler notes whether another one of these checks still runs. Quick
// edits and switches stop the check under way; only the last one reports.
TEST_F(LiveCheckTest, ANewerCheckStopsTheOneUnderWayAndNeverRunsBesideIt) {
  write("main.prg", "program main; begin end\n");
  // First the script logs an overlap for each running.<pid> marker whose process still lives. It
  // then marks itself, logs a start, sleeps 0.4 s and removes its marker. Last, it writes a .dcb
  // beside its last argument, with the extension replaced.
  fakeCompiler(
      "for f in \"$here\"/running.*; do [ -e \"$f\" ] && kill -0 \"${f##*.}\" 2>/dev/null && echo overlap >> "
      "\"$here/overlaps\"; done\n"
      "touch \"$here/running.$$\"\necho started >> \"$here/starts\"\nsleep 0.4\n"
      "rm \"$here/running.$$\"\nfor a; do last=$a; done\nprintf dcb > \"${last%.*}.dcb\"");
  check.documentSwitched();
  for (int i = 0; i < 6; ++i) {
    // Each trigger waits until the previous compiler has started, so every trigger stops a check
    // under way. Even rounds save and odd rounds switch.
    waitUntil([&] { return home.read("fenix/starts").count('\n') > i; });
    host.unsaved = {{game("main.prg"), "program main; begin end // " + QByteArray::number(i) + "\n"}};
    i % 2 ? check.documentSwitched() : check.documentSaved();
  }
  ASSERT_TRUE(waitUntil([&] { return !results.isEmpty() && !check.isRunning(); }));
  EXPECT_EQ(results.size(), 1);
  EXPECT_EQ(results.last().finding.kind, CheckFinding::Kind::Passed);
  // The first switch plus six triggers start seven compilers. Only the last gives a result, and
  // none ran beside another.
  EXPECT_EQ(home.read("fenix/starts").count('\n'), 7);
  EXPECT_EQ(home.read("fenix/overlaps"), "");
  EXPECT_TRUE(checkFolders().isEmpty());
}

TEST_F(LiveCheckTest, NoCheckRunsWhileARealCompileOrAGameRuns) {
  write("main.prg", "program main; begin end\n");
  fakeCompiler("echo ran >> \"$here/runs\"\nfor a; do last=$a; done\nprintf dcb > \"${last%.*}.dcb\"");
  // While the toolchain is busy, neither a switch nor an edit starts a compiler.
  host.busy = true;
  check.toolchainBusyChanged();
  check.documentSwitched();
  check.documentEdited();
  QThread::msleep(LiveCheck::kPauseMs + 300);
  QCoreApplication::processEvents();
  EXPECT_FALSE(check.isRunning());
  EXPECT_EQ(home.read("fenix/runs"), "");
  host.busy = false;
  // Clearing busy and reporting it runs the check that was held back, exactly once.
  const std::optional<LiveCheckResult> result = next([&] { check.toolchainBusyChanged(); });
  ASSERT_TRUE(result) << "the missed check runs once the toolchain is free";
  EXPECT_EQ(home.read("fenix/runs"), "ran\n");
  // Turned off, nothing runs and the marks are told to go.
  bool told = false;
  QObject::connect(&check, &LiveCheck::inactive, &context, [&] { told = true; });
  // Disabling emits inactive at once, and a later save starts nothing.
  check.setEnabled(false);
  EXPECT_TRUE(told);
  check.documentSaved();
  QThread::msleep(100);
  QCoreApplication::processEvents();
  EXPECT_FALSE(check.isRunning());
}

// A project's own Fenix folder, or a compilation folder outside it, needs the
// answer a compile asks for: until it is given, no compiler runs at all.
TEST_F(LiveCheckTest, AProjectsSettingsAreUsedOnlyOnceTrusted) {
  write("main.prg", "program main; begin end\n");
  fakeCompiler("echo ran >> \"$here/runs\"\nfor a; do last=$a; done\nprintf dcb > \"${last%.*}.dcb\"");
  // The settings' Fenix folder is cleared, so the compiler can only come from the project's own
  // folder, which holds the fake.
  const QString ownFenix = host.fenix.FenixPath;
  host.fenix.FenixPath.clear();
  ToolchainProject project;
  project.filename = game("main.cvp");
  // A request names its kind, the project file and the folder to be trusted.
  const TrustRequest fenixFolder{TrustRequest::Kind::FenixFolder, game("main.cvp"), ownFenix};
  const TrustRequest outputFolder{TrustRequest::Kind::OutputFolder, game("main.cvp"), home.file("elsewhere")};
  struct Case {
    const char* what;
    bool useOtherFenix;
    QString compilationDir;
    QList<TrustRequest> trusted;
    bool runs;
  };
  // A relative compilation folder such as bin lies inside the project, so only the Fenix folder
  // needs trusting. A folder elsewhere needs its own answer as well.
  const QList<Case> cases = {
      {"its own Fenix folder, not trusted", true, {}, {}, false},
      {"a compilation folder outside it, not trusted", true, home.file("elsewhere"), {fenixFolder}, false},
      {"both trusted", true, home.file("elsewhere"), {fenixFolder, outputFolder}, true},
      {"a compilation folder inside it needs no answer", true, "bin", {fenixFolder}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removed each case so that runs shows only this case's compiler.
    QFile::remove(home.file("fenix/runs"));
    project.useOtherFenix = c.useOtherFenix;
    project.fenixDir = ownFenix;
    project.compilationDir = c.compilationDir;
    host.openProject = project;
    host.trusted = c.trusted;
    const std::optional<LiveCheckResult> result = next([&] { check.documentSwitched(); });
    ASSERT_TRUE(result);
    EXPECT_EQ(home.read("fenix/runs"), c.runs ? "ran\n" : "");
    if (c.runs) {
      EXPECT_EQ(result->finding.kind, CheckFinding::Kind::Passed) << result->finding.note.toStdString();
    } else {
      EXPECT_EQ(result->finding.kind, CheckFinding::Kind::NotChecked);
      EXPECT_EQ(result->finding.note,
                "main.prg is not checked until its project's settings are trusted: compile it once to answer");
    }
    EXPECT_TRUE(checkFolders().isEmpty());
  }
}

TEST_F(LiveCheckTest, FoldersOfProcessesThatDiedAreRemovedAtStart) {
  // A process that has ended, and this one (alive).
  const qint64 dead = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return qint64(child);
  }();
  // Folder names carry a pid: the stale folder's pid is the ended child's, and the live folder's
  // is this test process's.
  const QString stale = home.file("runtime/corvane-check-" + QString::number(dead) + "-abc123");
  const QString live = home.file("runtime/corvane-check-" + QString::number(::getpid()) + "-def456");
  for (const QString& folder : {stale, live}) {
    QDir().mkpath(folder + "/tree/game");
    QFile file(folder + "/tree/game/main.dcb");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // A folder without the prefix does not belong to the check and must be kept.
  QDir().mkpath(home.file("runtime/not-ours"));
  LiveCheck another(host);
  // The stale folder is removed once a LiveCheck is constructed; waiting allows the removal to
  // happen after the constructor returns.
  ASSERT_TRUE(waitUntil([&] { return !QFileInfo::exists(stale); }));
  EXPECT_TRUE(QFileInfo::exists(live));
  EXPECT_TRUE(QFileInfo::exists(home.file("runtime/not-ours")));
  // Made private: only this user may enter.
  const QString made = checkfolder::make();
  ASSERT_FALSE(made.isEmpty());
  // The mask keeps Qt's owner, group and other bits. The folder must grant the owner read, write
  // and execute, and nothing to group or others.
  const QFile::Permissions ownerGroupOther(0x7077);
  EXPECT_EQ(QFileInfo(made).permissions() & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(checkfolder::remove(made));
}

TEST(CheckCommandTest, TheCompileCommandWithNothingThatWritesOutsideTheCopy) {
  ToolchainProject project;
  project.filename = "/games/space/space.cvp";
  // -o names an output outside the copy, so it is dropped with its argument. Relative -i and -f
  // values are joined to /games/space, while the absolute -s value and the -l value are kept as
  // given.
  project.compilerArguments = "-g -o /games/space/out.dcb -i inc -f data/logo.png -s /usr/lib/stub -l es";
  // The program's copy in the check tree is appended as the last argument.
  const FenixCommand command = checkCommand({}, project, "/run/check/tree/games/space/main.prg", "/games/space");
  EXPECT_EQ(command.arguments, (QStringList{"-g", "-i", "/games/space/inc", "-f", "/games/space/data/logo.png", "-s",
                                            "/usr/lib/stub", "-l", "es", "/run/check/tree/games/space/main.prg"}));
  RunSettings debug;
  debug.Debug = true;
  // With no project, debug settings add only -g before the program.
  EXPECT_EQ(checkCommand(debug, std::nullopt, "/c/main.prg", "/g").arguments, (QStringList{"-g", "/c/main.prg"}));
}

}  // namespace
