// Running a game from the IDE: its output in the Debug and Errors panels,
// the panel with news in front, Stop, a second run, closing the window, and a
// game that prints without end. Fake interpreters written by the tests, plus
// one run with the real toolchain found on PATH.
#include <QDeadlineTimer>
#include <QDockWidget>
#include <QFile>
#include <QTimer>

#include "IdeFixture.h"
#include "app/DockingHost.h"
#include "app/IdeToolchainHost.h"
#include "app/MainMenu.h"
#include "support/RealFenix.h"
#include "support/Screenshot.h"
#include "toolchain/ui/OutputPanel.h"

namespace {

class RunGameTest : public IdeFixture {
 protected:
  void SetUp() override {
    IdeFixture::SetUp();
    writeProgram("fxc", "echo compiled\nfor a; do last=$a; done\nprintf dcb > \"${last%.*}.dcb\"");
  }
  void writeProgram(const QString& name, const QByteArray& body) {
    folder.write("fenix/" + name, "#!/bin/sh\nhere=$(dirname \"$0\")\n" + body + "\n");
    QFile::setPermissions(folder.file("fenix/" + name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    app.settings.FenixPath = folder.file("fenix");
  }
  bool waitFor(const std::function<bool()>& condition, int ms = 20000) {
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
  }
  bool inFront(const char* key) {
    QDockWidget* panel = window->docking().panel(key);
    return panel->isVisible() && !panel->visibleRegion().isEmpty();
  }
  frmDoc* openGame() { return open(writeFile("game.prg", "program game;\nbegin\nend\n")); }
  GameProcess& game() { return window->toolchain().driver().game(); }
  QString debugText() { return window->toolchain().debugPanel()->text(); }
  QString errorsText() { return window->toolchain().errorsPanel()->text(); }
  bool enabled(const char* key) { return window->menu().action(key)->isEnabled(); }
};

TEST_F(RunGameTest, TheGamesOutputArrivesInThePanelsAndNothingIsWrittenBesideIt) {
  openGame();
  writeProgram("fxi", "echo 'hello from the game'\nsleep 0.3\necho 'second line'");
  window->runCommand("mnuExecuteRun");
  ASSERT_TRUE(waitFor([&] { return debugText() == "hello from the game\n"; })) << debugText().toStdString();
  EXPECT_TRUE(inFront("fDebug"));
  ASSERT_TRUE(waitFor([&] { return debugText().endsWith("Game ended (exit code 0)\n"); }));
  EXPECT_EQ(debugText(), "hello from the game\nsecond line\nGame ended (exit code 0)\n");
  EXPECT_EQ(errorsText(), "");
  EXPECT_TRUE(ui.messages().isEmpty());
  EXPECT_EQ(QDir(folder.file("work")).entryList(QDir::Files), (QStringList{"game.dcb", "game.prg"}));
}

// A game that stops at once with a runtime error has said nothing on its
// standard output: the Errors panel comes up, not an empty Debug panel.
TEST_F(RunGameTest, AGameThatFailsAtOnceBringsUpTheErrorsPanel) {
  openGame();
  writeProgram("fxi", "printf 'Error: Division por cero\\n\\n' >&2\nexit 1");
  window->runCommand("mnuExecuteRun");
  ASSERT_TRUE(waitFor([&] { return debugText() == "Game ended (exit code 1)\n"; })) << debugText().toStdString();
  EXPECT_EQ(errorsText(), "Error: Division por cero\n\n");
  EXPECT_TRUE(inFront("fErrors"));
  EXPECT_FALSE(inFront("fDebug"));
}

TEST_F(RunGameTest, StopEndsALoopingGameAndTheCommandFollowsTheGame) {
  openGame();
  EXPECT_FALSE(enabled("mnuExecuteStop"));
  writeProgram("fxi", "while :; do echo tick; sleep 0.05; done");
  window->runCommand("mnuExecuteRun");
  // Output keeps arriving while the game runs, not only at its end.
  ASSERT_TRUE(waitFor([&] { return debugText().count("tick\n") >= 10; })) << debugText().toStdString();
  EXPECT_TRUE(game().isRunning());
  EXPECT_EQ(window->toolchain().debugPanel()->toPlainText(), debugText());
  EXPECT_TRUE(enabled("mnuExecuteStop"));
  EXPECT_TRUE(enabled("mnuExecuteRun"));
  EXPECT_EQ(window->menu().action("mnuExecuteStop")->shortcut(), QKeySequence("Shift+F5"));
  window->runCommand("mnuExecuteStop");
  EXPECT_FALSE(game().isRunning());
  ASSERT_TRUE(waitFor([&] { return debugText().endsWith("tick\nGame stopped\n"); })) << debugText().toStdString();
  EXPECT_FALSE(enabled("mnuExecuteStop"));
}

TEST_F(RunGameTest, AnInterpreterThatCannotStartSaysWhyAndBringsNothingUp) {
  openGame();
  folder.write("fenix/fxi", "not a program");
  window->showPanel("fErrors");
  window->runCommand("mnuExecuteRun");
  ASSERT_TRUE(waitFor([&] { return !ui.messages().isEmpty(); }));
  EXPECT_EQ(ui.messages(), QStringList{"The Fenix interpreter " + folder.file("fenix/fxi") +
                                       " could not be started: Permission denied."});
  QCoreApplication::processEvents();
  EXPECT_TRUE(inFront("fOutput")) << "the compiler's panel stays in front";
  EXPECT_FALSE(window->docking().panel("fDebug")->widget() && inFront("fDebug"));
  EXPECT_FALSE(game().isRunning());
}

TEST_F(RunGameTest, ClosingTheWindowAsksAndEndsTheGame) {
  openGame();
  writeProgram("fxi", "echo $$ > \"$here/fxi.pid\"\nexec sleep 30");
  window->runCommand("mnuExecuteRun");
  ASSERT_TRUE(waitFor([&] { return game().isRunning(); }));
  ui.answerMessage(MsgResult::No);
  EXPECT_FALSE(window->close());
  EXPECT_EQ(ui.messages(), QStringList{"The game is still running. Stop it and quit?"});
  EXPECT_TRUE(game().isRunning());
  ui.answerMessage(MsgResult::Yes);
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(game().isRunning());
}

// 100 MB on one line, with bytes that are no UTF-8: the window keeps
// answering and the panel keeps a bounded tail with a note of what it left out.
TEST_F(RunGameTest, AGameFloodingItsOutputKeepsABoundedTail) {
  openGame();
  writeProgram("fxi", "head -c 100000000 /dev/zero | tr '\\0' '\\377'\necho\necho 'the end'");
  window->runCommand("mnuExecuteRun");
  // Timer events keep coming while the game floods the pipe.
  int answeredWhileRunning = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { answeredWhileRunning += game().isRunning() ? 1 : 0; });
  ticker.start(20);
  ASSERT_TRUE(waitFor([&] { return debugText().endsWith("Game ended (exit code 0)\n"); }, 120000));
  EXPECT_GE(answeredWhileRunning, 5);
  const QString text = debugText();
  EXPECT_TRUE(text.startsWith("[")) << text.left(80).toStdString();
  EXPECT_TRUE(text.contains(" bytes of earlier output left out]\n"));
  EXPECT_TRUE(text.endsWith(QString(QChar(0xff)) + "\nthe end\nGame ended (exit code 0)\n"));
  EXPECT_TRUE(text.contains("\n[\u2026]" + QString(100, QChar(0xff)))) << "the 100 MB line shows only its end";
  EXPECT_LT(text.size(), 1024 * 1024);
  EXPECT_EQ(window->toolchain().debugPanel()->toPlainText().size(), text.size());
}

// What a new user has: Debian's fenix-fxc and fenix-fxi on PATH, no Fenix
// folder in the preferences.
TEST_F(RunGameTest, TheRealToolchainRunsTheGameWithoutSetUp) {
  const std::optional<RealFenix> fenix = realFenix();
  if (!fenix) GTEST_SKIP() << kNoRealFenix;
  app.settings.FenixPath.clear();
  open(writeFile("hello.prg", "program hello;\nbegin\n  say(\"hello world\");\nend\n"));
  window->runCommand("mnuExecuteRun");
  ASSERT_TRUE(waitFor([&] { return debugText().endsWith("Game ended (exit code 0)\n"); }))
      << window->toolchain().compilePanel()->text().toStdString() << ui.messages().join('\n').toStdString();
  EXPECT_EQ(debugText(), "hello world\nGame ended (exit code 0)\n");
  EXPECT_TRUE(ui.messages().isEmpty());
  EXPECT_EQ(QDir(folder.file("work")).entryList(QDir::Files), (QStringList{"hello.dcb", "hello.prg"}));
  keepScreenshot(window->grab().toImage(), "main-window-after-run.png");
}

}  // namespace
