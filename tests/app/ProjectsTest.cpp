#include <QFileInfo>

#include "IdeFixture.h"
#include "app/IdeToolchainHost.h"
#include "app/MainMenu.h"

namespace {

class ProjectsTest : public IdeFixture {
 protected:
  bool projectMenusEnabled() { return window->menu().action("mnuProjectClose")->isEnabled(); }
  QString newProject(const QString& name) {
    const QString path = folder.file("work/" + name);
    QDir().mkpath(folder.file("work"));
    ui.answerSaveFile(path);
    window->runCommand("mnuFileNewProject");
    return path;
  }
};

TEST_F(ProjectsTest, NewProjectIsWrittenOpenedAndClosed) {
  const QString path = newProject("game.cvp");
  ASSERT_TRUE(app.project.CurrentProject());
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(app.project.CurrentProject()->projectName(), "My project");
  EXPECT_EQ(app.project.CurrentProject()->colTrackers.item(1)->Name(), "Bugs");
  EXPECT_TRUE(projectMenusEnabled());
  window->runCommand("mnuProjectClose");
  EXPECT_FALSE(app.project.CurrentProject());
  EXPECT_FALSE(projectMenusEnabled());
}

// The panels hear of an opened project once, when all of it is read: the
// project settings file included.
TEST_F(ProjectsTest, ThePanelsAreToldOfAnOpenedProjectOnceItIsWhollyRead) {
  const QString path = newProject("game.cvp");
  app.project.CurrentProject()->setFenixDir("/opt/fenix");
  window->runCommand("mnuProjectClose");
  QStringList told;
  QObject::connect(&app.project, &ProjectModel::projectChanged, [&](cProject* project) {
    told << (project ? "project, Fenix folder " + project->fenixDir() : QStringLiteral("none"));
  });
  QObject::connect(&app.project, &ProjectModel::settingsChanged, [&] { told << "settings"; });
  QObject::connect(&app.project, &ProjectModel::filesChanged, [&] { told << "files"; });
  window->workspace().OpenByExtension(path);
  EXPECT_EQ(told, QStringList{"project, Fenix folder /opt/fenix"});
}

TEST_F(ProjectsTest, ARejectedProjectFileLeavesThePreviousProjectOpen) {
  const QString good = newProject("good.cvp");
  const QString bad = writeFile("bad.cvp", "not a project");
  ui.clear();
  ui.answerOpenFiles({bad});
  window->runCommand("mnuFileOpenProject");
  ASSERT_TRUE(app.project.CurrentProject());
  EXPECT_EQ(app.project.CurrentProject()->filename(), good);
  EXPECT_TRUE(projectMenusEnabled());
  EXPECT_EQ(ui.messages().size(), 1);
  EXPECT_EQ(readBytes(bad), "not a project");
}

// The mark comes with the project and goes with it: after closing, the
// documents left open are programs of their own and compile as such.
TEST_F(ProjectsTest, OpeningAProjectMarksItsOpenMainSourceAndClosingItUnmarksIt) {
  const QString path = newProject("game.cvp");
  frmDoc* main = open(writeFile("main.prg", "PROGRAM main;\n"));
  app.project.CurrentProject()->setMainSource("main.prg");
  window->runCommand("mnuProjectClose");  // saved with its main source
  EXPECT_EQ(main->windowTitle(), "main.prg");
  window->workspace().OpenByExtension(path);
  EXPECT_EQ(main->windowTitle(), "> main.prg");
  EXPECT_EQ(app.mainSource, main);

  frmDoc* other = open(writeFile("other.prg", "PROGRAM other;\n"));
  window->runCommand("mnuProjectClose");
  EXPECT_EQ(main->windowTitle(), "main.prg");
  EXPECT_EQ(app.mainSource, nullptr);
  EXPECT_EQ(window->toolchain().mainSourceDocument(), nullptr);
  EXPECT_EQ(window->toolchain().activeSourceDocument(), other);
}

}  // namespace

namespace {

TEST_F(ProjectsTest, RemoveFromProjectAsksFirst) {
  newProject("game.cvp");
  const QString file = writeFile("a.prg", "a");
  app.project.CurrentProject()->AddFile(file, false);
  open(file);
  ui.clear();
  ui.answerMessage(MsgResult::No);
  window->runCommand("mnuProjectRemoveFrom");
  EXPECT_EQ(ui.messages(), QStringList({"Are you sure to remove '" + file + "' from the project"}));
  EXPECT_TRUE(app.project.CurrentProject()->FileExist(file));
  ui.answerMessage(MsgResult::Yes);
  window->runCommand("mnuProjectRemoveFrom");
  EXPECT_FALSE(app.project.CurrentProject()->FileExist(file));
}

}  // namespace

namespace {

// A project whose folder has gone (as good as a full disk or a read-only
// folder) cannot be saved: closing it, opening another one and ending the
// program all stop there, with the project whole in memory, until the user
// chooses to close it without saving.
TEST_F(ProjectsTest, AProjectThatCannotBeSavedIsNotThrownAway) {
  const QString other = newProject("other.cvp");
  QDir().mkpath(folder.file("work/game"));
  newProject("game/game.cvp");
  ASSERT_TRUE(app.project.CurrentProject());
  app.project.CurrentProject()->setProjectName("Unsaved name");
  QDir(folder.file("work/game")).removeRecursively();

  ui.clear();
  window->runCommand("mnuProjectClose");
  ui.answerOpenFiles({other});
  window->runCommand("mnuFileOpenProject");
  EXPECT_FALSE(window->close());
  ASSERT_TRUE(app.project.CurrentProject());
  EXPECT_EQ(app.project.CurrentProject()->projectName(), "Unsaved name");
  EXPECT_TRUE(projectMenusEnabled());
  QStringList kinds;
  for (const auto& shown : ui.shown()) kinds << shown.kind;
  EXPECT_EQ(kinds, QStringList({"message", "choice", "open", "message", "choice", "message", "choice"}));
  EXPECT_TRUE(ui.messages().first().contains("The project could not be saved: "));
  EXPECT_EQ(ui.shown()[1].choices, QStringList({"Keep it open", "Close without saving"}));

  ui.answerChoice(1);
  window->runCommand("mnuProjectClose");
  EXPECT_FALSE(app.project.CurrentProject());
  EXPECT_FALSE(projectMenusEnabled());
}

}  // namespace
