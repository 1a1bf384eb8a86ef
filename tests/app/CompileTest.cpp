#include <QDeadlineTimer>
#include <QDir>
#include <QDockWidget>
#include <QFile>

#include "IdeFixture.h"
#include "app/DockingHost.h"
#include "app/IdeToolchainHost.h"
#include "app/MainMenu.h"
#include "editor/cReadFile.h"
#include "toolchain/ui/OutputPanel.h"

namespace {

class CompileTest : public IdeFixture {
 protected:
  void writeProgram(const QString& name, const QByteArray& body) {
    folder.write("fenix/" + name, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(folder.file("fenix/" + name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    app.settings.FenixPath = folder.file("fenix");
  }
  void writeCompiler(const QByteArray& body) { writeProgram("fxc", body); }
  bool waitFor(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
  }
  void waitForCompiler() {
    QDeadlineTimer deadline(10000);
    while (window->toolchain().driver().isBusy() && !deadline.hasExpired()) QCoreApplication::processEvents();
  }
  bool compileEnabled() { return window->menu().action("mnuExecuteCompile")->isEnabled(); }
};

TEST_F(CompileTest, AnErrorInAnIncludedFileOpensItAtTheHighlightedLine) {
  writeFile("inc/enemy.inc", "process enemy()\nbegin\n  x = ;\nend\n");
  frmDoc* main = open(writeFile("main.prg", "program main;\ninclude \"inc/enemy.inc\";\nbegin\nend\n"));
  writeCompiler("echo 'FXC 0.93'\necho \"Error in file inc/enemy.inc at line 3: Syntax error (\\\";\\\")\"");
  window->runCommand("mnuExecuteCompile");
  EXPECT_FALSE(compileEnabled());  // unavailable while the compiler runs
  waitForCompiler();
  EXPECT_TRUE(compileEnabled());
  EXPECT_TRUE(window->toolchain().compilePanel()->text().contains("Error in file inc/enemy.inc at line 3"));
  frmDoc* included = workspace().activeSource();
  ASSERT_NE(included, main);
  EXPECT_EQ(included->filename(), folder.file("work/inc/enemy.inc"));
  EXPECT_EQ(included->Cs()->highlightedLine(), 2);
  included->Cs()->repaint();  // the editor reports the moved caret when it paints
  QCoreApplication::processEvents();
  EXPECT_EQ(included->Cs()->highlightedLine(), 2);
  ASSERT_EQ(ui.messages().size(), 1);
  EXPECT_TRUE(ui.messages().front().contains("Syntax error"));
}

TEST_F(CompileTest, ACompilerThatHangsCanBeStoppedAndTheWindowStaysUsable) {
  open(writeFile("main.prg", "program main;\n"));
  writeCompiler("echo started\nsleep 30");
  window->runCommand("mnuExecuteCompile");
  QDeadlineTimer deadline(5000);
  while (!window->toolchain().compilePanel()->text().contains("started") && !deadline.hasExpired())
    QCoreApplication::processEvents();
  window->runCommand("mnuFileNewSource");  // the window still answers
  EXPECT_EQ(workspace().documents().size(), 2);
  window->toolchain().driver().stop();
  waitForCompiler();
  EXPECT_TRUE(compileEnabled());
  EXPECT_TRUE(window->toolchain().compilePanel()->text().contains("started"));
}

TEST_F(CompileTest, RunningTheGameShowsWhatItSaysInTheDebugPanel) {
  open(writeFile("main.prg", "program main;\nbegin\n  say(\"hello\");\nend\n"));
  writeCompiler("echo compiled\nfor a; do last=$a; done\nprintf dcb > \"${last%.*}.dcb\"");
  writeProgram("fxi", "echo 'hello from the game'\necho 'Error: Division por cero' >&2");
  window->runCommand("mnuExecuteRun");
  EXPECT_TRUE(waitFor([&] { return window->toolchain().debugPanel()->text().contains("hello from the game"); }));
  EXPECT_TRUE(waitFor([&] { return window->toolchain().errorsPanel()->text().contains("Division por cero"); }));
  EXPECT_EQ(window->toolchain().compilePanel()->text().trimmed(), "compiled");
  EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(CompileTest, CompilingBringsTheCompilePanelToTheFrontAndRunningTheDebugPanel) {
  open(writeFile("main.prg", "program main;\n"));
  writeCompiler("echo compiled\nfor a; do last=$a; done\nprintf dcb > \"${last%.*}.dcb\"");
  writeProgram("fxi", "echo ran");
  auto inFront = [&](const char* key) {
    QDockWidget* panel = window->docking().panel(key);
    return panel->isVisible() && !panel->visibleRegion().isEmpty();
  };
  window->showPanel("fErrors");
  QCoreApplication::processEvents();
  ASSERT_TRUE(inFront("fErrors"));
  window->runCommand("mnuExecuteCompile");
  waitForCompiler();
  QCoreApplication::processEvents();
  EXPECT_TRUE(inFront("fOutput"));
  EXPECT_FALSE(inFront("fErrors"));
  window->runCommand("mnuExecuteRun");
  EXPECT_TRUE(waitFor([&] { return inFront("fDebug"); }));
  EXPECT_FALSE(inFront("fOutput"));
}

TEST_F(CompileTest, LineReaderSeesUnsavedTextOfOpenDocuments) {
  const QString path = writeFile("a.prg", "on disk\n");
  frmDoc* doc = open(path);
  doc->Cs()->selectAll();
  doc->Cs()->replaceSelection("edited\nsecond");
  cReadFile reader(&workspace());
  reader.setFilename(path);
  EXPECT_EQ(reader.getLine(), "edited");
  EXPECT_EQ(reader.getLine(), "second");
}

}  // namespace
