/*
 * Drives CompileDriver end to end with fake fxc and fxi shell scripts and a FakeHost in place of
 * the editor's documents and message boxes. Each test writes its scripts into the temporary
 * program folder's "fenix" folder, starts a compile or run whose callback says whether it
 * succeeded, and pumps events until that callback or a host record arrives. The scripts leave
 * their arguments, working folder and SDL driver in files beside themselves for the test to read
 * back. One driver serves each test, so its busy state and game process carry over between the
 * rows of a table.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <memory>

#include "support/ScopedEnvironment.h"
#include "support/TempProgramFolder.h"
#include "toolchain/CompileDriver.h"
#include "toolchain/ExecuteCommands.h"
#include "toolchain/FakeHost.h"

namespace {

// A fake fxc: records its arguments, working folder and SDL driver beside
// itself, runs `body`, and writes the .dcb beside the source when asked.
QByteArray fakeCompiler(const QByteArray& body, bool writesDcb = true) {
  // $0 is the script's own path, so the records go beside the script in the fenix folder. `for a`
  // with no list walks the arguments, one per line.
  QByteArray script =
      "here=$(dirname \"$0\")\n"
      "for a; do printf '%s\\n' \"$a\"; done > \"$here/fxc.args\"\n"
      "pwd > \"$here/fxc.cwd\"\n"
      "printf '%s' \"$SDL_VIDEODRIVER\" > \"$here/fxc.env\"\n" +
      body + "\n";
  // The .dcb goes where the last argument, the source, lies, with its extension swapped:
  // ".../game/game.prg" gives ".../game/game.dcb".
  if (writesDcb) script += "for a; do last=$a; done\nprintf 'dcb' > \"${last%.*}.dcb\"\n";
  return script;
}

// A header line as the compiler prints it; several tests expect it word for word at the top of the
// panel.
const QByteArray kBanner = "echo 'FXC 0.93 (2005/03/27) - Copyright (C) 1999 Jose Luis Cebrian'\n";

// Everything a game run hands on.
struct GameRecorder {
  // The connections use `context` as receiver, so they end with the recorder; a recorder made for
  // one table row hears nothing of later rows.
  explicit GameRecorder(GameProcess& game) {
    QObject::connect(&game, &GameProcess::output, &context,
                     [this](GameProcess::Stream stream, const QByteArray& bytes) {
                       (stream == GameProcess::Stream::Output ? output : errors) += bytes;
                     });
    // Every runningChanged is kept in order, so one whole run reads {true, false}.
    QObject::connect(&game, &GameProcess::runningChanged, &context, [this](bool on) { running << on; });
    QObject::connect(&game, &GameProcess::ended, &context, [this](const GameEnd& e) { end = e; });
  }
  QObject context;
  QByteArray output;
  QByteArray errors;
  QList<bool> running;
  std::optional<GameEnd> end;
};

bool processAlive(const QString& pid);

class CompileDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(home.file("fenix"));
    home.write("game/game.prg", "program game;\nbegin\nend\n");
    host.fenix.FenixPath = home.file("fenix");
    // Debug on makes every compile pass "-g" before the source, as the recorded arguments below
    // show.
    host.fenix.Debug = true;
    game = host.addDocument(home.file("game/game.prg"), 3);
  }

  void writeProgram(const QString& name, const QByteArray& body) {
    // The shebang and the owner execute bit make the script startable. The tests that write "not a
    // program" leave the bit off, and that file cannot be started.
    home.write("fenix/" + name, "#!/bin/sh\n" + body);
    QFile::setPermissions(home.file("fenix/" + name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void setProject(const QString& compilationDir, const QString& mainSource = {}) {
    ToolchainProject project;
    project.filename = home.file("game/game.cvp");
    project.compilationDir = compilationDir;
    project.mainSource = mainSource;
    host.openProject = project;
  }
  // Reads a record back as lines; a missing file and an empty one both give an empty list.
  QStringList recorded(const QString& name) {
    const QByteArray bytes = home.read("fenix/" + name);
    return bytes.isEmpty() ? QStringList() : QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts);
  }
  bool exists(const QString& relative) { return QFileInfo::exists(home.file(relative)); }

  // The outcome of one asynchronous operation, or nothing on a time-out.
  using Operation = std::function<void(CompileDriver::Done)>;
  // The result lives in a shared_ptr, so a callback that fires after the ten-second time-out
  // writes into live storage rather than into this returned frame. On a time-out the result is
  // empty, which no EXPECT_EQ against true or false accepts.
  std::optional<bool> await(const Operation& operation) {
    auto result = std::make_shared<std::optional<bool>>();
    operation([result](bool succeeded) { *result = succeeded; });
    waitUntil([&] { return result->has_value(); });
    return *result;
  }
  std::optional<bool> compile(FakeDocument* document) {
    return await([&](CompileDriver::Done done) { driver.compile(document, done); });
  }
  std::optional<bool> run(FakeDocument* document) {
    return await([&](CompileDriver::Done done) { driver.run(document, done); });
  }
  void waitForIdle() { waitUntil([&] { return !driver.isBusy(); }); }

  TempProgramFolder home;
  FakeHost host;
  CompileDriver driver{host};
  FakeDocument* game = nullptr;
};

// PATH points at a folder that does not exist. Every pairing of an empty, missing or program-less
// folder with no project, or with a project naming the program-less folder as its own, must fail
// before anything else happens. So there is no save although the document is dirty, the old
// program is untouched and there is no busy signal.
TEST_F(CompileDriverTest, WithoutACompilerAnywhereNothingIsTouched) {
  ScopedEnvironmentVariable path("PATH", home.file("no-fenix-here").toUtf8());
  home.write("game/game.dcb", "old");
  home.write("empty/readme.txt", "no compiler in here");
  game->dirty = true;
  ToolchainProject ownFenix;
  ownFenix.filename = home.file("game/game.cvp");
  ownFenix.useOtherFenix = true;
  ownFenix.fenixDir = home.file("empty");
  for (const QString& folder : {QString(), home.file("missing"), home.file("empty")}) {
    for (const OptionalProject& project : {OptionalProject(), OptionalProject(ownFenix)}) {
      host.script.clear();
      host.fenix.FenixPath = folder;
      host.openProject = project;
      EXPECT_EQ(compile(game), false);
      EXPECT_EQ(host.script.messages(), QStringList{"Fenix Directory is not configured or not exists!"});
    }
  }
  EXPECT_EQ(home.read("game/game.dcb"), "old");
  EXPECT_EQ(game->saves, 0);
  EXPECT_TRUE(host.busyChanges.isEmpty());
}

// Debian's fenix-fxc on PATH needs no set-up; a project's own Fenix folder
// may hold Debian's names too.
TEST_F(CompileDriverTest, TheCompilerIsFoundOnPathAndUnderDebiansName) {
  // PATH keeps /usr/bin and /bin after the script's folder because the script itself calls
  // dirname.
  home.write("bin/fxc", "#!/bin/sh\n" + fakeCompiler(kBanner));
  QFile::setPermissions(home.file("bin/fxc"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ScopedEnvironmentVariable path("PATH", (home.file("bin") + ":/usr/bin:/bin").toUtf8());
  host.fenix.FenixPath.clear();
  EXPECT_EQ(compile(game), true);
  EXPECT_EQ(home.read("bin/fxc.args"), "-g\n" + home.file("game/game.prg").toUtf8() + "\n");

  // The project's own folder holds only the Debian name fenix-fxc; its records land in the fenix
  // folder because the script writes beside itself.
  writeProgram("fenix-fxc", fakeCompiler(kBanner));
  ToolchainProject ownFenix;
  ownFenix.filename = home.file("game/game.cvp");
  ownFenix.useOtherFenix = true;
  ownFenix.fenixDir = home.file("fenix");
  host.openProject = ownFenix;
  EXPECT_EQ(compile(game), true);
  EXPECT_EQ(recorded("fxc.args"), (QStringList{"-g", home.file("game/game.prg")}));
  EXPECT_TRUE(host.script.shown().isEmpty());
}

TEST_F(CompileDriverTest, SavesOrAsksBeforeCompiling) {
  writeProgram("fxc", fakeCompiler(kBanner));
  struct Case {
    const char* name;
    bool saveOnExecute;
    bool dirty;
    std::optional<MsgResult> answer;
    bool saveSucceeds;
    bool compiled;
    int gameSaves;
    int otherSaves;
  };
  // Save-on-execute saves every dirty document without asking, the other one too. Otherwise only
  // the compiled document is saved, after Ok. A failed save stops the compile, though the attempt
  // still counts in gameSaves.
  const Case cases[] = {
      {"save on execute saves every document", true, true, std::nullopt, true, true, 1, 1},
      {"question cancelled", false, true, MsgResult::Cancel, true, false, 0, 0},
      {"question answered", false, true, MsgResult::Ok, true, true, 1, 0},
      {"save fails", false, true, MsgResult::Ok, false, false, 1, 0},
      {"nothing to save", false, false, std::nullopt, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    // Section and key case differ between rows and the file is rewritten each row, so the setting
    // must be read again at each compile.
    home.write("Config.ini", c.saveOnExecute ? "[run]\r\nsaveonexecute = TRUE\r\n" : "[Run]\r\nSaveOnExecute=0\r\n");
    QFile::remove(home.file("fenix/fxc.args"));
    // A fresh script drops the previous row's answers and shown boxes, so shown() holds only this
    // row's question.
    host.script = ScriptedUserInterface();
    if (c.answer) host.script.answerMessage(*c.answer);
    host.documents.clear();
    game = host.addDocument(home.file("game/game.prg"));
    FakeDocument* other = host.addDocument(home.file("game/other.prg"));
    other->dirty = true;
    host.active = game;
    game->dirty = c.dirty;
    game->saveSucceeds = c.saveSucceeds;

    EXPECT_EQ(compile(game), c.compiled) << c.name;
    EXPECT_EQ(exists("fenix/fxc.args"), c.compiled) << c.name;
    EXPECT_EQ(game->saves, c.gameSaves) << c.name;
    EXPECT_EQ(other->saves, c.otherSaves) << c.name;
    if (c.answer) {
      ASSERT_EQ(host.script.shown().size(), 1) << c.name;
      const auto& question = host.script.shown().first();
      EXPECT_EQ(question.text, "Para compilar el proyecto debe guardarlo antes.");
      EXPECT_EQ(question.title, "Complile");
      EXPECT_EQ(question.icon, MsgIcon::Information);
      EXPECT_EQ(question.buttons, MsgButtons::OkCancel);
    } else {
      EXPECT_TRUE(host.script.shown().isEmpty()) << c.name;
    }
  }
}

TEST_F(CompileDriverTest, RunsTheCompilerInTheSourceFolderAndShowsItsOutput) {
  // With SDL_VIDEODRIVER unset the compiler sees "dummy"; a value already set, x11 below, reaches
  // it unchanged.
  qunsetenv("SDL_VIDEODRIVER");
  writeProgram("fxc", fakeCompiler(kBanner + "echo 'to stderr' >&2\necho 'Fichero game.dcb grabado (120 bytes):'"));
  home.write("game/game.dcb", "old");
  host.compileOutput = "previous";
  EXPECT_EQ(compile(game), true);
  EXPECT_EQ(recorded("fxc.args"), (QStringList{"-g", home.file("game/game.prg")}));
  EXPECT_EQ(recorded("fxc.cwd"), QStringList{QDir(home.file("game")).canonicalPath()});
  EXPECT_EQ(recorded("fxc.env"), QStringList{"dummy"});
  // Both standard output and standard error land in the panel, replacing its earlier "previous"
  // text.
  EXPECT_EQ(host.compileOutput,
            "FXC 0.93 (2005/03/27) - Copyright (C) 1999 Jose Luis Cebrian\nto stderr\n"
            "Fichero game.dcb grabado (120 bytes):\n");
  EXPECT_EQ(home.read("game/game.dcb"), "dcb");
  // One compile raises the busy flag once and lowers it once.
  EXPECT_EQ(host.busyChanges, (QList<bool>{true, false}));
  EXPECT_TRUE(host.script.shown().isEmpty());

  // The variable is put back afterwards, or unset if it was empty, so later tests see it as
  // before.
  const QByteArray previous = qgetenv("SDL_VIDEODRIVER");
  qputenv("SDL_VIDEODRIVER", "x11");
  EXPECT_EQ(compile(game), true);
  qputenv("SDL_VIDEODRIVER", previous);
  if (previous.isEmpty()) qunsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(recorded("fxc.env"), QStringList{"x11"});
}

// The second compile starts from inside the first one's callback, before `done` runs, and must be
// accepted. `second` is captured by value so it outlives the enclosing lambda's frame.
TEST_F(CompileDriverTest, ANewCompilationCanStartWhenOneEnds) {
  writeProgram("fxc", fakeCompiler(kBanner));
  auto second = std::make_shared<std::optional<bool>>();
  EXPECT_EQ(await([&](CompileDriver::Done done) {
              driver.compile(game, [&, done, second](bool first) {
                driver.compile(game, [second](bool succeeded) { *second = succeeded; });
                done(first);
              });
            }),
            true);
  ASSERT_TRUE(waitUntil([&] { return second->has_value(); }));
  EXPECT_EQ(**second, true);
}

// The compiler prints nothing, writes no .dcb and exits 0. The compile still counts as successful,
// the panel is emptied and the old game.dcb is gone afterwards.
TEST_F(CompileDriverTest, SilentCompilerEmptiesThePanelAndTheOldProgramIsGone) {
  writeProgram("fxc", fakeCompiler("", false));
  home.write("game/game.dcb", "old");
  host.compileOutput = "previous";
  EXPECT_EQ(compile(game), true);
  EXPECT_EQ(host.compileOutput, "");
  EXPECT_FALSE(exists("game/game.dcb"));
}

// The panel keeps the first 30,720 bytes and says how much more came; the
// diagnostics still see an error line however far down it comes.
TEST_F(CompileDriverTest, LongOutputIsCutForThePanelButItsErrorLineIsFound) {
  // 4000 lines of 11 bytes make 44000 bytes. The panel keeps the first 30720, which end inside a
  // line, adds a newline, and reports the other 44000 − 30720 = 13280.
  const QString shown = QString("0123456789\n").repeated(4000).left(30720) + "\n";
  writeProgram("fxc", fakeCompiler("yes 0123456789 | head -n 4000"));
  EXPECT_EQ(compile(game), true);
  EXPECT_EQ(host.compileOutput, shown + "[13280 more bytes of output not shown]\n");

  const QByteArray error = "Error in file game.prg at line 2: Syntax error (\"begin\")";
  // The hidden part now also holds the error line with its newline, plus 50000 lines of "x\n",
  // which is 100000 bytes. The error line, found beyond the cut, is appended after the note.
  writeProgram("fxc", fakeCompiler("yes 0123456789 | head -n 4000\necho '" + error + "'\nyes x | head -n 50000", false));
  EXPECT_EQ(compile(game), false);
  EXPECT_EQ(host.script.messages(), QStringList{QString::fromUtf8(error)});
  EXPECT_EQ(game->highlighted, 1);
  EXPECT_EQ(host.compileOutput, shown + "[" + QString::number(13280 + error.size() + 1 + 100000) +
                                    " more bytes of output not shown]\n" + error + "\n");
}

// A compiler killed by a signal, or failing without an error line, leaves
// no program: the user reads why, not that the program is missing. Builds
// from source exit with 1 after a good compilation; their summary counts.
TEST_F(CompileDriverTest, ACompilerThatDiesOrFailsWithoutAnErrorLineSaysSo) {
  struct Case {
    QByteArray body;
    bool writesDcb;
    const char* message;  // nullptr: compiled
  };
  // "kill -SEGV $$" makes the shell kill itself with signal 11. The third row prints the summary,
  // writes game.dcb in its working folder (the source's folder) and exits 1, so it counts as
  // compiled. Its exit comes before the script's own .dcb lines, hence writesDcb is false.
  const Case cases[] = {
      {"kill -SEGV $$", false, "The compiler stopped unexpectedly (signal 11)"},
      {"exit 3", false, "The compiler stopped unexpectedly (exit code 3)"},
      {"echo 'Fichero game.dcb grabado (12 bytes):'\nprintf dcb > game.dcb\nexit 1", false, nullptr},
      {"true", true, nullptr},
  };
  // fxi exits at once. Each row waits for the game to end and removes game.dcb, so the next row
  // starts without a program.
  writeProgram("fxi", "exit 0\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.toStdString());
    host.script.clear();
    writeProgram("fxc", fakeCompiler(kBanner + c.body, c.writesDcb));
    EXPECT_EQ(run(game), c.message == nullptr);
    EXPECT_EQ(host.script.messages(), c.message ? QStringList{c.message} : QStringList());
    waitUntil([&] { return !driver.game().isRunning(); });
    QFile::remove(home.file("game/game.dcb"));
  }
}

// What a project names beyond its own folder (its own Fenix folder, a
// compilation folder outside it) is used only when the host trusts it.
TEST_F(CompileDriverTest, AFenixFolderOrCompilationFolderTheProjectNamesNeedsTrust) {
  writeProgram("fxc", fakeCompiler(kBanner));
  QDir().mkpath(home.file("game/bin"));
  QDir().mkpath(home.file("elsewhere"));
  struct Case {
    const char* what;
    bool ownFenix;
    QString compilationDir;
    QStringList questions;
  };
  // Each row triggers at most one question. The relative "..\\elsewhere", written with a
  // backslash, resolves from the project folder "game" to the same elsewhere folder.
  const Case cases[] = {
      {"nothing beyond the project", false, "bin", {}},
      {"its own Fenix folder", true, {}, {"This project uses the Fenix compiler in " + home.file("fenix") + ". Use it?"}},
      {"an absolute compilation folder elsewhere", false, home.file("elsewhere"),
       {"This project writes the compiled program into " + home.file("elsewhere") +
        ", outside the project's folder. Write it there?"}},
      {"a relative one above it", false, "..\\elsewhere",
       {"This project writes the compiled program into " + home.file("elsewhere") +
        ", outside the project's folder. Write it there?"}},
  };
  for (const Case& c : cases) {
    // Each row runs once untrusted and once trusted; host.trustsProject gives the answer and
    // host.trustAsked records the requests.
    for (const bool trusted : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (trusted ? ", trusted" : ", not trusted"));
      setProject(c.compilationDir);
      host.openProject->useOtherFenix = c.ownFenix;
      host.openProject->fenixDir = c.ownFenix ? home.file("fenix") : QString();
      host.trustsProject = trusted;
      host.trustAsked.clear();
      QFile::remove(home.file("fenix/fxc.args"));
      const bool asks = !c.questions.isEmpty();
      // Compiling fails only when a question is needed and refused; the compiler then did not run,
      // as the missing fxc.args shows.
      EXPECT_EQ(compile(game), trusted || !asks);
      QStringList asked;
      for (const TrustRequest& request : host.trustAsked) asked << request.question();
      EXPECT_EQ(asked, trusted ? c.questions : c.questions.mid(0, 1));
      EXPECT_EQ(exists("fenix/fxc.args"), trusted || !asks) << "the compiler ran";
    }
  }
}

TEST_F(CompileDriverTest, MovesTheProgramIntoTheCompilationFolder) {
  writeProgram("fxc", fakeCompiler(kBanner));
  struct Case {
    const char* name;
    QString compilationDir;
    bool succeeds;
    QString programAt;  // where game.dcb is afterwards
  };
  QDir().mkpath(home.file("game/bin"));
  const Case cases[] = {
      {"relative folder", "bin", true, "game/bin/game.dcb"},
      {"absolute folder", home.file("game/bin"), true, "game/bin/game.dcb"},
      {"the source's own folder", ".", true, "game/game.dcb"},
      {"missing folder", "nowhere", false, "game/game.dcb"},
  };
  for (const Case& c : cases) {
    // An old program sits in bin each row, so a successful move must overwrite it with "dcb".
    home.write("game/bin/game.dcb", "old");
    setProject(c.compilationDir);
    // A missing compilation folder fails the compile with no message and leaves game.dcb in the
    // source's folder.
    EXPECT_EQ(compile(game), c.succeeds) << c.name;
    EXPECT_EQ(home.read(c.programAt), "dcb") << c.name;
    EXPECT_EQ(exists("game/game.dcb"), c.programAt == "game/game.dcb") << c.name;
    EXPECT_TRUE(host.script.shown().isEmpty()) << c.name;
    QFile::remove(home.file("game/game.dcb"));
  }
}

// Unlike a run without a program, which says "no found!", a compile into a folder that yields no
// program fails without any message.
TEST_F(CompileDriverTest, NoProgramAfterCompilingIntoAFolderFailsQuietly) {
  writeProgram("fxc", fakeCompiler(kBanner, false));
  QDir().mkpath(home.file("game/bin"));
  setProject("bin");
  EXPECT_EQ(compile(game), false);
  EXPECT_TRUE(host.script.shown().isEmpty());
}

TEST_F(CompileDriverTest, CompilerErrorIsShownAndNothingIsMoved) {
  const QByteArray error = "echo \"Error in file 'game.prg' at line 2: Syntax error (\\\"begin\\\")\" >&2";
  writeProgram("fxc", fakeCompiler(kBanner + error, false));
  home.write("game/bin/game.dcb", "old");
  setProject("bin");
  EXPECT_EQ(compile(game), false);
  EXPECT_EQ(host.script.messages(), QStringList{"Error in file 'game.prg' at line 2: Syntax error (\"begin\")"});
  EXPECT_EQ(game->highlighted, 1);
  EXPECT_EQ(home.read("game/bin/game.dcb"), "old");
}

// The file is not executable, yet compile reports success. The start failure appears only as the
// panel text, and the later run fails for want of game.dcb.
TEST_F(CompileDriverTest, ACompilerThatCannotStartIsReportedInThePanel) {
  home.write("fenix/fxc", "not a program");
  EXPECT_EQ(compile(game), true);
  EXPECT_EQ(host.compileOutput, "Error: CreateProcess failed. 13");
  EXPECT_EQ(run(game), false);
  EXPECT_EQ(host.script.messages(), QStringList{home.file("game/game.dcb") + " no found!"});
}

// The banner's é comes as a single Latin-1 byte and the path's ñ as UTF-8 bytes. The panel must
// show both characters, and the include is opened by its UTF-8 name.
TEST_F(CompileDriverTest, AnErrorInAUtf8PathAfterALatin1BannerFindsItsFile) {
  home.write(QString::fromUtf8("game/se\u00f1or.inc"), "a;\nb;\nc;\n");
  writeProgram("fxc", fakeCompiler("printf 'FXC 0.93 - Copyright (C) 1999 Jos\\351 Luis\\n'\n"
                                   "printf 'Error in file se\\303\\261or.inc at line 2: x (\\042a\\042)\\n'",
                                   false));
  EXPECT_EQ(compile(game), false);
  EXPECT_EQ(host.compileOutput,
            QString::fromUtf8("FXC 0.93 - Copyright (C) 1999 Jos\u00e9 Luis\nError in file se\u00f1or.inc at line 2: x (\"a\")\n"));
  ASSERT_EQ(host.opened, QStringList{home.file(QString::fromUtf8("game/se\u00f1or.inc"))});
  EXPECT_EQ(host.documents.back()->highlighted, 1);
}

TEST_F(CompileDriverTest, AMissingIncludeIsACompileErrorOnItsIncludeLine) {
  home.write("game/game.prg", "program game;\ninclude \"lib\\common.inc\";\nbegin\nend\n");
  home.write("game/lib/common.inc", "// shared\n\n  INCLUDE \"Nothere.INC\";\n");
  // The compiler names the file as written and ends as after a good build.
  writeProgram("fxc", fakeCompiler(kBanner + "echo 'nothere.inc: file not found'\nexit 1", false));
  writeProgram("fxi", "touch \"$(dirname \"$0\")/fxi.ran\"\n");
  EXPECT_EQ(run(game), false);
  EXPECT_EQ(host.script.messages(), QStringList{"nothere.inc: file not found"});
  ASSERT_EQ(host.opened, QStringList{home.file("game/lib/common.inc")});
  EXPECT_EQ(host.documents.back()->highlighted, 2);
  EXPECT_FALSE(exists("fenix/fxi.ran"));

  // Included by the compiled document itself, which is open already.
  host.script.clear();
  home.write("game/game.prg", "program game;\ninclude \"nothere.inc\";\nbegin\nend\n");
  EXPECT_EQ(compile(game), false);
  EXPECT_EQ(game->highlighted, 1);
  EXPECT_EQ(host.script.messages(), QStringList{"nothere.inc: file not found"});
}

// In /proc/<pid>/stat the third space-separated field is the process state. "Z" marks a process
// that has exited but not been reaped, and it counts as gone here. An empty pid, from a record
// never written, is not alive.
bool processAlive(const QString& pid) {
  if (pid.isEmpty()) return false;
  QFile stat("/proc/" + pid + "/stat");
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QList<QByteArray> fields = stat.readAll().split(' ');
  return fields.size() > 2 && fields[2] != "Z";
}

TEST_F(CompileDriverTest, AHangingCompilerCanBeStopped) {
  // The script starts sleep in the background, records its pid and waits. It therefore hangs until
  // stopped and leaves a child process to check afterwards.
  writeProgram("fxc", fakeCompiler(kBanner + "sleep 30 &\necho $! > \"$here/sleep.pid\"\nwait"));
  auto result = std::make_shared<std::optional<bool>>();
  driver.compile(game, [result](bool succeeded) { *result = succeeded; });
  // Waiting for both the header and the pid file makes sure the script is past its set-up before
  // the busy checks and the stop.
  ASSERT_TRUE(waitUntil([&] { return host.compileOutput.startsWith("FXC 0.93") && exists("fenix/sleep.pid"); }));
  EXPECT_TRUE(driver.isBusy());
  EXPECT_EQ(host.busyChanges, QList<bool>{true});

  // While the driver is busy, a second compile calls back with failure at once. The run command
  // starts nothing either, as the unchanged busy changes later show.
  bool refused = true;
  driver.compile(game, [&](bool succeeded) { refused = !succeeded; });
  mnuExecuteRunThis(host, driver);
  EXPECT_TRUE(refused);

  // Stopping ends the compile with failure and no message and keeps the output so far. It must
  // also end the backgrounded sleep, not only the shell.
  driver.stop();
  ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
  EXPECT_EQ(**result, false);
  EXPECT_EQ(host.compileOutput, "FXC 0.93 (2005/03/27) - Copyright (C) 1999 Jose Luis Cebrian\n");
  EXPECT_EQ(host.busyChanges, (QList<bool>{true, false}));
  EXPECT_TRUE(host.script.shown().isEmpty());
  const QString sleeper = recorded("sleep.pid").value(0);
  EXPECT_TRUE(waitUntil([&] { return !processAlive(sleeper); })) << "the compiler's own child survived";
}

TEST_F(CompileDriverTest, RunHandsOnTheGamesOutputAndWritesNothingBesideIt) {
  writeProgram("fxc", fakeCompiler(kBanner));
  // The interpreter script records its arguments and folder, writes one line to each stream and
  // exits 1.
  writeProgram("fxi",
               "for a; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/fxi.args\"\n"
               "pwd > \"$(dirname \"$0\")/fxi.cwd\"\n"
               "echo 'hello from SAY'\necho 'Error: Division por cero' >&2\nexit 1\n");
  host.fenix.Filter = true;
  host.fenix.DoubleBuffer = true;
  QDir().mkpath(home.file("game/bin"));
  // This runs once without a compilation folder and once with "bin". The game runs in the
  // program's folder, with "-b" before "-f" and the .dcb path last.
  for (const QString& compilationDir : {QString(), QString("bin")}) {
    setProject(compilationDir);
    const QString folder = compilationDir.isEmpty() ? "game" : "game/bin";
    GameRecorder recorder(driver.game());
    EXPECT_EQ(run(game), true) << folder.toStdString();
    ASSERT_TRUE(waitUntil([&] { return recorder.end.has_value(); }));
    EXPECT_EQ(recorder.output, "hello from SAY\n");
    EXPECT_EQ(recorder.errors, "Error: Division por cero\n");
    EXPECT_EQ(recorder.end->text(), "Game ended (exit code 1)");
    EXPECT_EQ(recorder.running, (QList<bool>{true, false}));
    EXPECT_EQ(recorded("fxi.args"), (QStringList{"-b", "-f", home.file(folder + "/game.dcb")}));
    EXPECT_EQ(recorded("fxi.cwd"), QStringList{QDir(home.file(folder)).canonicalPath()});
    // entryList sorts by name by default. In the source folder game.prg is there beforehand, so
    // only game.dcb may be new.
    const QStringList written = compilationDir.isEmpty() ? QStringList{"game.dcb", "game.prg"} : QStringList{"game.dcb"};
    EXPECT_EQ(QDir(home.file(folder)).entryList(QDir::Files), written) << "nothing but the program is written";
  }
}

TEST_F(CompileDriverTest, HowTheGameEndedIsSaid) {
  writeProgram("fxc", fakeCompiler(kBanner));
  struct Case {
    QByteArray game;
    QString text;
    int shellExitCode;
  };
  // A shell killed by signal 11 reports exit code 139, that is 128 plus the signal number.
  for (const Case& c : {Case{"exit 0", "Game ended (exit code 0)", 0}, Case{"exit 7", "Game ended (exit code 7)", 7},
                        Case{"kill -SEGV $$", "Game ended (killed by signal 11)", 139}}) {
    writeProgram("fxi", c.game);
    GameRecorder recorder(driver.game());
    EXPECT_EQ(run(game), true);
    ASSERT_TRUE(waitUntil([&] { return recorder.end.has_value(); })) << c.game.toStdString();
    EXPECT_EQ(recorder.end->text(), c.text);
    EXPECT_EQ(recorder.end->shellExitCode(), c.shellExitCode);
  }
}

TEST_F(CompileDriverTest, StopEndsTheGameAndWhateverItStarted) {
  writeProgram("fxc", fakeCompiler(kBanner));
  // The interpreter backgrounds sleep and waits, so stopping it must reach that child too.
  writeProgram("fxi", "sleep 30 &\necho $! > \"$(dirname \"$0\")/sleep.pid\"\necho started\nwait\n");
  GameRecorder recorder(driver.game());
  EXPECT_EQ(run(game), true);
  ASSERT_TRUE(waitUntil([&] { return recorder.output == "started\n"; }));
  EXPECT_TRUE(driver.game().isRunning());
  // stop() returns only once the game has ended: right after it, the game is not running and its
  // end is already recorded, without pumping events.
  driver.game().stop();
  EXPECT_FALSE(driver.game().isRunning());
  ASSERT_TRUE(recorder.end.has_value()) << "stop() returns once the game has ended";
  EXPECT_EQ(recorder.end->text(), "Game stopped");
  const QString sleeper = recorded("sleep.pid").value(0);
  EXPECT_TRUE(waitUntil([&] { return !processAlive(sleeper); })) << "the game's own child survived";
}

TEST_F(CompileDriverTest, ASecondRunAsksWhetherToStopTheFirst) {
  writeProgram("fxc", fakeCompiler(kBanner));
  // exec replaces the shell with sleep, so each recorded pid is the game process itself.
  writeProgram("fxi", "echo $$ >> \"$(dirname \"$0\")/fxi.pids\"\nexec sleep 30\n");
  GameRecorder recorder(driver.game());
  EXPECT_EQ(run(game), true);
  ASSERT_TRUE(waitUntil([&] { return recorded("fxi.pids").size() == 1; }));
  QFile::remove(home.file("fenix/fxc.args"));

  // Answering No leaves the first game running, compiles nothing and fails the run.
  host.script.answerMessage(MsgResult::No);
  EXPECT_EQ(run(game), false);
  EXPECT_EQ(host.script.messages(), QStringList{"The game is still running. Stop it and run again?"});
  EXPECT_EQ(host.script.shown().first().buttons, MsgButtons::YesNo);
  EXPECT_FALSE(exists("fenix/fxc.args")) << "nothing is compiled";
  EXPECT_TRUE(driver.game().isRunning());
  EXPECT_FALSE(recorder.end.has_value());

  host.script.clear();
  // Answering Yes stops the first game before run returns, so its end is recorded at once. It then
  // compiles and starts a second game, which is stopped at the end of the test.
  host.script.answerMessage(MsgResult::Yes);
  EXPECT_EQ(run(game), true);
  ASSERT_TRUE(recorder.end.has_value());
  EXPECT_EQ(recorder.end->text(), "Game stopped");
  ASSERT_TRUE(waitUntil([&] { return recorded("fxi.pids").size() == 2; }));
  EXPECT_FALSE(processAlive(recorded("fxi.pids").first()));
  EXPECT_TRUE(driver.game().isRunning());
  driver.game().stop();
}

TEST_F(CompileDriverTest, AnInterpreterThatCannotStartSaysWhyAndNothingRuns) {
  writeProgram("fxc", fakeCompiler(kBanner));
  GameRecorder recorder(driver.game());
  {
    // The block restores PATH afterwards. Meanwhile neither the fenix folder nor PATH holds an
    // interpreter.
    ScopedEnvironmentVariable path("PATH", home.file("no-fenix-here").toUtf8());
    EXPECT_EQ(run(game), false);
  }
  EXPECT_EQ(host.script.messages(), QStringList{"No Fenix interpreter was found: neither fxi nor fenix-fxi is in "
                                                "the Fenix folder or on PATH."});
  host.script.clear();
  // A non-executable fxi is found in the folder but fails to start. The message carries the
  // system's reason and a critical icon, and runningChanged never fires.
  home.write("fenix/fxi", "not a program");  // not executable
  EXPECT_EQ(run(game), false);
  EXPECT_EQ(host.script.messages(), QStringList{"The Fenix interpreter " + home.file("fenix/fxi") +
                                                " could not be started: Permission denied."});
  EXPECT_EQ(host.script.shown().first().icon, MsgIcon::Critical);
  EXPECT_TRUE(recorder.running.isEmpty());
  EXPECT_FALSE(driver.game().isRunning());
}

// The 0.93 compiler built from source: everything on standard output, a
// Spanish summary and exit code 1 after a good build, file names unquoted,
// Spanish runtime errors. Debian's 0.92a is driven for real in
// RealToolchainTest; this dialect exists only as a build from source.
TEST_F(CompileDriverTest, TheFenix093DialectEndToEnd) {
  home.write("game/inc/enemy.inc", "process enemy()\nbegin\n  x = ;\nend\n");
  writeProgram("fxi", "echo 'hola'\nprintf 'Error: Division por cero\\n\\n' >&2\nexit 1\n");
  struct Case {
    const char* name;
    QByteArray compiler;  // shell lines after the banner
    int exitCode;
    bool dcb;
    bool runs;
    QStringList messages;
    QString highlightedIn;  // the document with a highlighted line
    int highlighted;
  };
  const Case cases[] = {
      {"good build, exit code 1", "echo 'Fichero game.dcb grabado (120 bytes):'", 1, true, true, {}, "", -1},
      {"error in an include", "echo 'Error in file inc/enemy.inc at line 3: Unknown identifier (\";\")'", 2,
       false, false, {"Error in file inc/enemy.inc at line 3: Unknown identifier (\";\")"}, "game/inc/enemy.inc", 2},
      {"missing END", "echo 'Error in file game.prg at line 0: Se esperaba END (EOF)'", 2, false, false,
       {"Error in file game.prg at line 0: Se esperaba END (EOF)"}, "game/game.prg", 2},
  };
  for (const Case& c : cases) {
    host.script.clear();
    // Only the first document is kept, so documents opened for the previous row's error are
    // dropped before this row looks one up.
    host.documents.resize(1);
    host.active = game;
    game->highlighted = -1;
    // The exit code follows the fake's own lines, so every row ends with it whether or not the
    // .dcb was written.
    writeProgram("fxc", fakeCompiler(kBanner + c.compiler, c.dcb) + "exit " + QByteArray::number(c.exitCode) + "\n");
    GameRecorder recorder(driver.game());
    EXPECT_EQ(run(game), c.runs) << c.name;
    EXPECT_EQ(host.script.messages(), c.messages) << c.name;
    if (c.runs) {
      ASSERT_TRUE(waitUntil([&] { return recorder.end.has_value(); })) << c.name;
      EXPECT_EQ(recorder.output, "hola\n");
      EXPECT_EQ(recorder.errors, "Error: Division por cero\n\n");
      EXPECT_EQ(recorder.end->text(), "Game ended (exit code 1)");
    } else {
      EXPECT_TRUE(recorder.running.isEmpty()) << c.name;
      FakeDocument* marked = static_cast<FakeDocument*>(host.findOpenDocument(home.file(c.highlightedIn)));
      ASSERT_NE(marked, nullptr) << c.name;
      EXPECT_EQ(marked->highlighted, c.highlighted) << c.name;
    }
  }
}

TEST_F(CompileDriverTest, RunWithoutACompiledProgramSaysSo) {
  writeProgram("fxc", fakeCompiler(kBanner, false));
  writeProgram("fxi", "touch \"$(dirname \"$0\")/fxi.ran\"\n");
  EXPECT_EQ(run(game), false);
  EXPECT_EQ(host.script.messages(), QStringList{home.file("game/game.dcb") + " no found!"});
  const auto& box = host.script.shown().first();
  EXPECT_EQ(box.buttons, MsgButtons::Ok);
  EXPECT_FALSE(exists("fenix/fxi.ran"));
}

TEST_F(CompileDriverTest, CommandsChooseTheirDocument) {
  writeProgram("fxc", fakeCompiler(kBanner));
  writeProgram("fxi", "");
  home.write("game/main.prg", "program main;\n");
  home.write("game/lib.prg", "program lib;\n");
  FakeDocument* lib = host.addDocument(home.file("game/lib.prg"));
  // The recorded arguments are "-g" then the source, so index 1 is the source compiled last.
  const auto compiledSource = [&] { return recorded("fxc.args").value(1); };

  // The compile command takes the main-source document even though another one is active.
  host.mainSource = lib;
  host.active = game;
  mnuExecuteCompile(host, driver);
  waitForIdle();
  EXPECT_EQ(compiledSource(), home.file("game/lib.prg"));

  // Run-this compiles the active document instead.
  mnuExecuteRunThis(host, driver);
  waitForIdle();
  EXPECT_EQ(compiledSource(), home.file("game/game.prg"));

  // The project's main program wins, is opened, and the focus comes back.
  setProject("", "main.prg");
  // main.prg resolves against the project file's folder, game/.
  mnuExecuteRun(host, driver);
  waitForIdle();
  EXPECT_EQ(compiledSource(), home.file("game/main.prg"));
  EXPECT_EQ(host.opened, QStringList{home.file("game/main.prg")});
  EXPECT_EQ(host.focused, game);

  // Without the project's main program: the main-source document.
  setProject("", "gone.prg");
  mnuExecuteRun(host, driver);
  waitForIdle();
  EXPECT_EQ(compiledSource(), home.file("game/lib.prg"));
}

// The project names game.prg, which exists on disk, yet nothing starts when no document is open.
TEST_F(CompileDriverTest, RunWithoutOpenDocumentsDoesNothing) {
  writeProgram("fxc", fakeCompiler(kBanner));
  host.documents.clear();
  host.active = nullptr;
  setProject("", "game.prg");
  mnuExecuteRun(host, driver);
  EXPECT_FALSE(driver.isBusy());
  EXPECT_FALSE(exists("fenix/fxc.args"));
}

}  // namespace

namespace {

// The fake takes half a second, long enough to change the project mid-compile. The program still
// lands in the bin folder named at the start, and not in game/.
TEST_F(CompileDriverTest, TheProjectAsItWasAtTheStartDecidesWhereTheProgramGoes) {
  writeProgram("fxc", fakeCompiler("sleep 0.5"));
  QDir().mkpath(home.file("game/bin"));
  setProject("bin");
  auto result = std::make_shared<std::optional<bool>>();
  driver.compile(game, [result](bool succeeded) { *result = succeeded; });
  setProject("elsewhere");  // changed while the compiler runs
  waitUntil([&] { return result->has_value(); });
  EXPECT_EQ(*result, std::optional<bool>(true));
  EXPECT_TRUE(exists("game/bin/game.dcb"));
  EXPECT_FALSE(exists("game/game.dcb"));
}

}  // namespace
