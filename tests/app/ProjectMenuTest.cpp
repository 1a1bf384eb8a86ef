/*
 * Tests the Project menu commands and the windows they open: the properties dialog, the add-file
 * dialog, the project browser panel and the recent file and project lists. newProject creates
 * work/game.cvp through New Project, with the save dialog answered in advance. addFiles installs a
 * runner that takes the place of the user for the add-file dialog, so each test clicks its own way
 * through that dialog. entries lists the project's file entries as they are stored. The last test
 * builds a second AppContext and frmMain to act as the next run, reading what the first run left
 * on disk.
 */
#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "IdeFixture.h"
#include "app/DockingHost.h"
#include "app/MainMenu.h"
#include "project/ui/Frm_project.h"
#include "project/ui/frmProjectBrowser.h"
#include "support/Screenshot.h"
#include "support/WaitUntil.h"

namespace {

class ProjectMenuTest : public IdeFixture {
 protected:
  cProject& newProject() {
    QDir().mkpath(folder.file("work"));
    ui.answerSaveFile(folder.file("work/game.cvp"));
    window->runCommand("mnuFileNewProject");
    return *app.project.CurrentProject();
  }
  QStringList entries() const {
    QStringList out;
    // Entries are stored as written in the project: a file under the project folder is relative
    // with backslashes ("src\\new.prg"), and a file from elsewhere keeps its absolute path.
    for (const QString& entry : app.project.CurrentProject()->Files()) out << entry;
    return out;
  }
  // The captions of a recent submenu, in order.
  QStringList recentItems(frmMain& main, const char* submenu) {
    QStringList out;
    // Each item gives "objectName=caption", so a check covers both the command name and its
    // displayed text.
    for (QAction* item : main.menu().submenu(submenu)->actions()) out << item->objectName() + "=" + item->text();
    return out;
  }
  frmProjectBrowser& browser() {
    // The cast depends on the docking panel registered as "Form6" holding the project browser.
    return *static_cast<frmProjectBrowser*>(window->docking().panelContent("Form6"));
  }
  // Runs the add-file command, answering the "Open" dialog with `answer`.
  void addFiles(const std::function<void(frmNew&)>& answer) {
    // The runner is given the dialog and acts on it in place of the user, and it has to be
    // installed before the command runs.
    window->projectWindows().setAddFileDialogRunner(answer);
    window->runCommand("mnuProjectAddFile");
  }
};

TEST_F(ProjectMenuTest, NewProjectAsksForItsPropertiesAndTheMenuShowsThemBesideTheWindow) {
  bool shown = false;
  window->projectWindows().setPropertiesDialogRunner([&](Frm_project& dialog) {
    shown = true;
    // New Project opens the properties dialog filled with the default name "My project".
    EXPECT_EQ(dialog.txtName()->text(), "My project");
    dialog.txtName()->setText("Shooter");
    dialog.txtCompilationDir()->setText("bin");
    dialog.accept();
  });
  cProject& project = newProject();
  EXPECT_TRUE(shown);
  EXPECT_EQ(project.projectName(), "Shooter");
  EXPECT_EQ(project.compilationDir(), "bin");
  // The browser's root item shows the project name followed by its file name in parentheses.
  EXPECT_EQ(browser().tree()->model()->index(0, 0).data().toString(), "Shooter (game.cvp)");

  window->runCommand("mnuProjectProperties");
  Frm_project* properties = window->projectWindows().openPropertiesDialog();
  ASSERT_NE(properties, nullptr);
  EXPECT_TRUE(properties->isVisible());
  // The properties dialog opened from the menu is modeless, so the command returns with it open
  // and the test can reach it through openPropertiesDialog.
  EXPECT_FALSE(properties->isModal());
  EXPECT_EQ(properties->txtCompilationDir()->text(), "bin");
  window->runCommand("mnuProjectProperties");  // the same window again
  EXPECT_EQ(window->projectWindows().openPropertiesDialog(), properties);
  properties->txtParameters()->setText("-d");
  properties->accept();
  // Accepting the dialog applies the values to the open project at once, before anything is saved.
  EXPECT_EQ(project.compilerArguments(), "-d");

  // The values reach the disk with the project's save.
  window->runCommand("mnuProjectClose");
  // A separate cProject rereads the file, so the values are checked as they were written to disk
  // and not from memory.
  cProject reread(ui);
  reread.setFilename(folder.file("work/game.cvp"));
  ASSERT_TRUE(reread.LoadProject());
  reread.LoadProjectConf();
  EXPECT_EQ(reread.projectName(), "Shooter");
  EXPECT_EQ(reread.compilationDir(), "bin");
  EXPECT_EQ(reread.compilerArguments(), "-d");
}

TEST_F(ProjectMenuTest, AddFilesMakesANewSourceOrAddsChosenFiles) {
  newProject();
  // "PRG source": the user names the new file, which opens and joins the project.
  const QString created = folder.file("work/src/new.prg");
  QDir().mkpath(folder.file("work/src"));
  // The "PRG source" choice asks for the new file's name through a save dialog, so that answer is
  // queued first.
  ui.answerSaveFile(created);
  addFiles([](frmNew& dialog) {
    EXPECT_EQ(dialog.filename(), "PRG source");
    keepScreenshot(dialog.grab().toImage(), "add-files-dialog.png");
    dialog.openButton()->click();
  });
  EXPECT_EQ(entries(), QStringList({"src\\new.prg"}));
  ASSERT_NE(workspace().activeSource(), nullptr);
  EXPECT_EQ(workspace().activeSource()->filename(), created);

  ui.clear();
  addFiles([](frmNew& dialog) {
    // Row 1 is a kind of file that is not implemented yet, and choosing it only shows a message.
    dialog.list()->setCurrentRow(1);
    dialog.openButton()->click();
  });
  EXPECT_EQ(ui.messages(), QStringList({"No implementado todavia"}));

  // Existing files: the chooser starts in the project folder; a file gone
  // meanwhile is skipped; a file from elsewhere brings the copy question.
  const QString inside = writeFile("b.map", "m");
  const QString outside = folder.file("elsewhere/c.wav");
  folder.write("elsewhere/c.wav", "w");
  ui.clear();
  // Answering No to the copy question leaves the outside file where it is, and it is added by its
  // absolute path.
  ui.answerMessage(MsgResult::No);
  addFiles([&](frmNew& dialog) {
    EXPECT_EQ(QDir(dialog.chooser()->directory()).path(), folder.file("work"));
    dialog.tabs()->setCurrentIndex(1);
    // The file selection is sent straight from the chooser, and gone.prg does not exist on disk.
    emit dialog.chooser()->filesSelected({inside, folder.file("work/gone.prg"), outside});
    // Lets pending events run before the runner returns, so the selection is handled while the
    // dialog is still up.
    QTest::qWait(0);
  });
  EXPECT_EQ(entries(), QStringList({"src\\new.prg", "b.map", outside}));
  // The single message is the copy question; the missing file is skipped without a message.
  EXPECT_EQ(ui.messages().size(), 1);

  // Twice the same file: told, nothing doubled.
  ui.clear();
  addFiles([&](frmNew& dialog) {
    dialog.tabs()->setCurrentIndex(1);
    emit dialog.chooser()->filesSelected({inside});
    QTest::qWait(0);
  });
  EXPECT_EQ(ui.messages(), QStringList({"This file is already in the project!"}));
  EXPECT_EQ(entries().size(), 3);

  // Cancelled: nothing asked, nothing added.
  ui.clear();
  addFiles([](frmNew& dialog) { dialog.cancelButton()->click(); });
  EXPECT_TRUE(ui.shown().isEmpty());
  EXPECT_EQ(entries().size(), 3);
}

TEST_F(ProjectMenuTest, TheBrowserOpensFilesAndAddsThroughTheAddFileCommand) {
  newProject();
  const QString file = writeFile("a.prg", "a");
  app.project.CurrentProject()->AddFile(file, false);
  // The files sit in subfolders, so the browser tree shows folders as well as a.prg at the top.
  for (const char* name : {"gfx/hero.map", "gfx/tiles.fpg", "sfx/jump.wav"})
    app.project.CurrentProject()->AddFile(writeFile(name, "x"), false);
  QTreeView& tree = *browser().tree();
  window->docking().showPanel("Form6");
  // The panel takes its width once the window has laid its docks out.
  ASSERT_TRUE(waitUntil([&] { return tree.isVisible() && tree.width() > 150; }));
  const QModelIndexList found =
      tree.model()->match(tree.model()->index(0, 0), Qt::DisplayRole, "a.prg", 1, Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1);
  tree.scrollTo(found[0]);
  const QPoint at = tree.visualRect(found[0]).center();
  // The single click selects the item and the double click on the same spot opens the file.
  QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
  ASSERT_TRUE(waitUntil([&] { return workspace().activeSource() != nullptr; }));
  EXPECT_EQ(workspace().activeSource()->filename(), file);
  keepScreenshot(window->grab().toImage(), "main-window-project-browser.png");

  bool asked = false;
  window->projectWindows().setAddFileDialogRunner([&](frmNew&) { asked = true; });
  // The browser's own "Add" action ends up in the same dialog runner as the menu command.
  browser().findChild<QAction*>("Add")->trigger();
  EXPECT_TRUE(asked);
}

TEST_F(ProjectMenuTest, RecentListsFollowWhatIsOpenedAndBringAProjectBack) {
  cProject& project = newProject();
  const QString a = writeFile("a.prg", "a");
  const QString b = writeFile("b&c.prg", "b");
  project.AddFile(a, false);
  project.setMainSource("a.prg");
  open(a);
  open(b);
  // Newest first; an ampersand in a path is shown, not taken as an access key.
  EXPECT_EQ(app.recent.entries(RECENTYPE::rtFile).mid(0, 2), QStringList({b, a}));
  // The menu caption doubles "&" so that it is shown as itself and not taken as an access key.
  EXPECT_EQ(window->menu().action("mnuRecFile1")->text(), QString(b).replace("&", "&&"));
  EXPECT_EQ(window->menu().action("mnuRecFile2")->text(), a);
  EXPECT_EQ(window->menu().action("mnuRecProj1")->text(), folder.file("work/game.cvp"));
  // The recent lists are already written to recent.ini during the run, not only at exit.
  EXPECT_FALSE(folder.read("recent.ini").isEmpty());

  // A file gone during the run stays listed and is reported when chosen.
  QFile::remove(a);
  ui.clear();
  window->runCommand("mnuRecFile2");
  EXPECT_EQ(ui.messages(), QStringList({"File not found!"}));
  EXPECT_EQ(ui.shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(window->menu().action("mnuRecFile2")->text(), a);

  // The next run: the project comes back from its menu, as it was saved.
  window->close();
  ASSERT_FALSE(app.project.CurrentProject());
  AppContext next{ui};
  next.language = LoadLanguageDefinition(ui, next.languages);
  frmMain second(next);
  second.load({});
  second.workspace().setShuttingDown(true);
  // The deleted a.prg is no longer listed in the next run, so only b remains under the first
  // entry.
  EXPECT_EQ(recentItems(second, "mnuFileRecentFiles"), QStringList({"mnuRecFile1=" + QString(b).replace("&", "&&")}));
  second.runCommand("mnuRecFile1");
  ASSERT_NE(second.workspace().activeSource(), nullptr);
  EXPECT_EQ(second.workspace().activeSource()->filename(), b);
  second.runCommand("mnuRecProj1");
  ASSERT_NE(next.project.CurrentProject(), nullptr);
  // The main source set in the first run comes back with the reopened project, which shows that it
  // was saved.
  EXPECT_EQ(next.project.CurrentProject()->mainSource(), "a.prg");
  EXPECT_EQ(next.project.CurrentProject()->filename(), folder.file("work/game.cvp"));
}

}  // namespace
