/*
 * Runs the IDE's compile and run commands against small shell scripts, written in the temporary
 * folder, that stand in for the compiler and interpreter. The fixture helpers write those scripts,
 * point the run settings at their folder, and pump the event loop until the compiler driver is
 * idle or a condition holds, each within 10 seconds. The tests cover the question asked before
 * using a project's own compiler folder, opening an included file at an error line, stopping a
 * hung compiler, which panel comes to the front, and a screenshot check of the panels and their
 * drawn text.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabBar>
#include <QTextBlock>

#include "IdeFixture.h"
#include "app/DockingHost.h"
#include "app/IdeToolchainHost.h"
#include "app/MainMenu.h"
#include "project/ui/Frm_project.h"
#include "support/Screenshot.h"
#include "toolchain/ui/OutputPanel.h"

namespace {

class CompileTest : public IdeFixture {
 protected:
  void writeProgram(const QString& name, const QByteArray& body) {
    folder.write("fenix/" + name, "#!/bin/sh\n" + body + "\n");
    // Owner read, write and execute, so the script can be started.
    QFile::setPermissions(folder.file("fenix/" + name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Each write points the global Fenix path at the scripts' folder.
    app.settings.run.FenixPath = folder.file("fenix");
  }
  void writeCompiler(const QByteArray& body) { writeProgram("fxc", body); }
  // Pumps events in slices of up to 50 ms; the result is the condition checked once more, so a
  // timeout gives false.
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

// The captions of the main window's tab groups of docked panels, each group
// with its current tab first.
QList<QStringList> panelTabGroups(QMainWindow& window) {
  QList<QStringList> groups;
  // Only direct children are taken, and hidden bars are skipped.
  for (QTabBar* bar : window.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
    if (!bar->isVisible()) continue;
    QStringList captions{bar->tabText(bar->currentIndex())};
    for (int i = 0; i < bar->count(); ++i)
      if (i != bar->currentIndex()) captions << bar->tabText(i);
    groups << captions;
  }
  return groups;
}

// Pixels clearly darker than the panel's background: drawn text.
int inkPixels(const QImage& image, const QColor& background) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < background.lightness() - 80) ++count;
  return count;
}

// A downloaded project that names its own Fenix folder runs nothing from
// there until the user says so; Yes is remembered for that project and
// folder. A folder the user sets in the project's properties is trusted.
TEST_F(CompileTest, AProjectsOwnFenixFolderIsUsedOnlyOnceTheUserTrustsIt) {
  // The script writes 'dcb' to its last argument with the extension replaced by .dcb, and touches
  // 'ran' beside itself so the test can see it ran.
  writeCompiler("for a; do last=$a; done\nprintf dcb > \"${last%.*}.dcb\"\ntouch \"$(dirname \"$0\")/ran\"");
  const QString source = writeFile("game.prg", "program game;\nbegin\nend\n");
  // Answers the save dialog of the new project.
  ui.answerSaveFile(folder.file("work/game.cvp"));
  window->runCommand("mnuFileNewProject");
  cProject* project = app.project.CurrentProject();
  ASSERT_TRUE(project);
  // As a project made elsewhere names it.
  project->setUseOtherFenix(true);
  project->setFenixDir(folder.file("fenix"));
  // The global path is cleared so the project's folder is the only compiler on offer.
  app.settings.run.FenixPath = QString();
  open(source);
  const QString question = "This project uses the Fenix compiler in " + folder.file("fenix") + ". Use it?";

  ui.clear();
  ui.answerMessage(MsgResult::No);
  // With No, the compile asks and runs nothing.
  window->runCommand("mnuExecuteCompile");
  waitForCompiler();
  EXPECT_EQ(ui.messages(), QStringList{question});
  EXPECT_FALSE(QFile::exists(folder.file("fenix/ran")));

  ui.clear();
  ui.answerMessage(MsgResult::Yes);
  // With Yes, the same question is asked and the script runs.
  window->runCommand("mnuExecuteCompile");
  waitForCompiler();
  EXPECT_EQ(ui.messages(), QStringList{question});
  EXPECT_TRUE(waitFor([&] { return QFile::exists(folder.file("fenix/ran")); }));

  ui.clear();
  // No answer is queued; a third compile must not ask.
  window->runCommand("mnuExecuteCompile");
  waitForCompiler();
  EXPECT_TRUE(ui.messages().isEmpty()) << "asked once, remembered";

  // Set by the user in the properties of the project: no question.
  QDir().mkpath(folder.file("other fenix"));
  // A second folder, with a space in its name, gets a copy of the compiler.
  QFile::copy(folder.file("fenix/fxc"), folder.file("other fenix/fxc"));
  window->runCommand("mnuProjectProperties");
  auto* properties = window->findChild<Frm_project*>();
  ASSERT_TRUE(properties);
  properties->txtFenixPath()->setText(folder.file("other fenix"));
  // Accepting the properties dialog stores the folder as set by the user.
  properties->accept();
  ui.clear();
  window->runCommand("mnuExecuteCompile");
  waitForCompiler();
  EXPECT_TRUE(ui.messages().isEmpty());
  EXPECT_TRUE(waitFor([&] { return QFile::exists(folder.file("other fenix/ran")); }));
}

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
  // Exactly one message box was shown, and it carries the syntax error.
  ASSERT_EQ(ui.messages().size(), 1);
  EXPECT_TRUE(ui.messages().front().contains("Syntax error"));
}

TEST_F(CompileTest, ACompilerThatHangsCanBeStoppedAndTheWindowStaysUsable) {
  open(writeFile("main.prg", "program main;\n"));
  // sleep 30 outlasts the 10-second waits, so the driver must be stopped.
  writeCompiler("echo started\nsleep 30");
  window->runCommand("mnuExecuteCompile");
  QDeadlineTimer deadline(5000);
  // Waits up to 5 seconds for the first output line, so the compiler is known to be running.
  while (!window->toolchain().compilePanel()->text().contains("started") && !deadline.hasExpired())
    QCoreApplication::processEvents();
  window->runCommand("mnuFileNewSource");  // the window still answers
  EXPECT_EQ(workspace().documents().size(), 2);
  // Stopping must leave the driver idle and the compile command enabled again.
  window->toolchain().driver().stop();
  waitForCompiler();
  EXPECT_TRUE(compileEnabled());
  EXPECT_TRUE(window->toolchain().compilePanel()->text().contains("started"));
}

TEST_F(CompileTest, CompilingBringsTheCompilePanelToTheFrontAndRunningTheDebugPanel) {
  open(writeFile("main.prg", "program main;\n"));
  // The compiler writes a .dcb so the run step has something to run; the interpreter script only
  // prints.
  writeCompiler("echo compiled\nfor a; do last=$a; done\nprintf dcb > \"${last%.*}.dcb\"");
  writeProgram("fxi", "echo ran");
  auto inFront = [&](const char* key) {
    QDockWidget* panel = window->docking().panel(key);
    // A panel counts as in front only if it is visible and some part of it is exposed.
    return panel->isVisible() && !panel->visibleRegion().isEmpty();
  };
  // Errors is brought forward first, so the compile has to switch away from it.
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

// What the user sees after a compile: the panels in their groups around the
// document, and the compiler's words at the top of the visible Compile panel.
TEST_F(CompileTest, TheWindowShowsThePanelsAndTheCompilerOutput) {
  window->resize(1000, 700);
  open(writeFile("main.prg", "program main;\nbegin\nend\n"));
  writeCompiler("echo 'FXC 0.93 compiled main.prg'\necho 'no errors'");
  window->runCommand("mnuExecuteCompile");
  waitForCompiler();
  QCoreApplication::processEvents();
  const QImage picture = window->grab().toImage();
  keepScreenshot(picture, "main-window-after-compile.png");

  QList<QStringList> groups = panelTabGroups(*window);
  // Groups are sorted so the order of the tab bars does not matter; within each group the current
  // tab stays first.
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(groups, QList<QStringList>({{"Compile", "Debug", "Errors", "Vesko Tracker", "Search"},
                                        {"Program inspector", "Properties"}}));
  QDockWidget* browser = window->docking().panel("Form6");
  EXPECT_TRUE(browser->isVisible());
  EXPECT_EQ(window->dockWidgetArea(browser), Qt::LeftDockWidgetArea);
  EXPECT_EQ(workspace().activeDocument()->windowTitle(), "main.prg");

  OutputPanel* compile = window->toolchain().compilePanel();
  ASSERT_TRUE(compile->isVisible());
  // The text at the viewport's top-left corner is the compiler's first output line.
  EXPECT_EQ(compile->cursorForPosition(QPoint(2, 2)).block().text(), "FXC 0.93 compiled main.prg");
  // The panel is on screen, tall enough for the output, and its text is drawn.
  const QRect shown(compile->viewport()->mapTo(window.get(), QPoint(0, 0)), compile->viewport()->size());
  EXPECT_TRUE(picture.rect().contains(shown));
  // At least two lines of text fit in the panel.
  EXPECT_GE(shown.height(), 2 * compile->fontMetrics().lineSpacing());
  const QColor paper = compile->viewport()->palette().color(QPalette::Base);
  // More than 50 dark pixels in the Compile panel show drawn text; the Debug panel's grab must
  // have none.
  EXPECT_GT(inkPixels(picture.copy(shown), paper), 50);
  EXPECT_EQ(inkPixels(window->toolchain().debugPanel()->viewport()->grab().toImage(), paper), 0);
}

}  // namespace

