/*
 * Drives the project windows through their widgets: the project browser tree, the properties
 * dialog and the Open dialog with its New and Existing pages. Browser and properties tests share
 * one ProjectModel. open() installs a default project named Shooter, and add() creates a file and
 * adds it, so the windows react to the model's signals as they would in use. The scripted user
 * answers confirmations and folder or file choices and records every message. Screenshots of
 * chosen states are kept.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "ProjectTestSupport.h"
#include "project/NewProjectDefaults.h"
#include "project/ProjectModel.h"
#include "project/ui/Frm_project.h"
#include "project/ui/frmNew.h"
#include "project/ui/frmProjectBrowser.h"
#include "support/Screenshot.h"
#include "support/WaitUntil.h"

namespace {

// The tree as the view shows it: one line per row, indented, bold marked with *.
void shownRows(const QAbstractItemModel& model, const QModelIndex& parent, int depth, QStringList* out) {
  // Walks the model depth first, so the text lists rows in the order the tree shows them, each
  // child indented two spaces under its parent.
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    const bool bold = index.data(Qt::FontRole).value<QFont>().bold();
    *out << QString(depth * 2, ' ') + index.data().toString() + (bold ? "*" : "");
    shownRows(model, index, depth + 1, out);
  }
}

std::string shown(const QTreeView& tree) {
  QStringList rows;
  shownRows(*tree.model(), {}, 0, &rows);
  return rows.join('\n').toStdString();
}

QModelIndex rowNamed(const QAbstractItemModel& model, const QString& text) {
  // Searches every level for the first exact match; when nothing matches, value(0) gives an
  // invalid index.
  const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, text, 1,
                                            Qt::MatchExactly | Qt::MatchRecursive);
  return found.value(0);
}

class ProjectWindowsTest : public ::testing::Test {
 protected:
  cProject& open() {
    auto project = std::make_unique<cProject>(folder.ui);
    project->setFilename(folder.projectFile());
    applyNewProjectDefaults(*project);
    project->setProjectName("Shooter");
    model.setProject(std::move(project));
    return *model.CurrentProject();
  }
  void add(const QString& relative) {
    folder.touch(relative);
    ASSERT_TRUE(model.CurrentProject()->AddFile(folder.path(relative), false));
  }

  ProjectFolder folder;
  ProjectModel model;
};

// ---- The project browser ----

TEST_F(ProjectWindowsTest, BrowserFollowsTheProjectInBothViews) {
  frmProjectBrowser browser(model, folder.ui);
  browser.resize(260, 360);
  // With no project open, the tree is empty.
  EXPECT_EQ(browser.tree()->model()->rowCount(), 0);

  cProject& project = open();
  add("src/main.prg");
  add("src/gfx/hero.map");
  add("music/theme.ogg");
  project.setMainSource("src\\main.prg");
  // The path view groups entries by folder, and the project row and the main source are bold.
  EXPECT_EQ(shown(*browser.tree()), "Shooter (game.cvp)*\n"
                                    "  src\n"
                                    "    main.prg*\n"
                                    "    gfx\n"
                                    "      hero.map\n"
                                    "  music\n"
                                    "    theme.ogg");
  keepScreenshot(browser.grab().toImage(), "project-browser-path.png");

  // The view menu behind the arrow of the view button.
  auto* viewButton = browser.findChild<QToolButton*>("Viewmode");
  // The view menu hangs off the tool button, so switching views goes through its action as a user
  // would.
  ASSERT_TRUE(viewButton && viewButton->menu());
  viewButton->menu()->findChild<QAction*>("mnuViewModeCategories")->trigger();
  EXPECT_EQ(browser.view(), BrowserView::Categories);
  const std::string categories = shown(*browser.tree());
  // Checked by substring, so only the categories that hold files are pinned down.
  EXPECT_NE(categories.find("  Source files\n    main.prg*\n  Image files\n    hero.map\n"), std::string::npos)
      << categories;
  EXPECT_NE(categories.find("  Music files\n    theme.ogg\n"), std::string::npos) << categories;
  keepScreenshot(browser.grab().toImage(), "project-browser-categories.png");

  project.setProjectName("Renamed");
  // Renaming the project relabels the top row without reopening it.
  EXPECT_EQ(browser.tree()->model()->index(0, 0).data().toString(), "Renamed (game.cvp)");
  model.takeProject();
  // Taking the project out of the model empties the tree.
  EXPECT_EQ(browser.tree()->model()->rowCount(), 0);
}

// Adding and removing files changes the rows in place: folders the user
// closed stay closed, the selection stays, new folders come open.
TEST_F(ProjectWindowsTest, BrowserKeepsExpansionAndSelectionWhenFilesComeAndGo) {
  frmProjectBrowser browser(model, folder.ui);
  open();
  add("src/main.prg");
  add("art/hero.map");
  QTreeView& tree = *browser.tree();
  const QModelIndex art = rowNamed(*tree.model(), "art");
  // art is folded by hand and main.prg is selected, to see whether later changes reset them.
  tree.collapse(art);
  tree.setCurrentIndex(rowNamed(*tree.model(), "main.prg"));
  // A persistent index follows its row only if the model updates rows in place instead of
  // resetting.
  const QPersistentModelIndex mainRow = tree.currentIndex();

  add("art/boss.map");
  add("music/theme.ogg");
  // boss.map joins the existing art folder, and music arrives as a new folder.
  EXPECT_EQ(shown(tree), "Shooter (game.cvp)*\n"
                         "  src\n"
                         "    main.prg\n"
                         "  art\n"
                         "    hero.map\n"
                         "    boss.map\n"
                         "  music\n"
                         "    theme.ogg");
  EXPECT_FALSE(tree.isExpanded(rowNamed(*tree.model(), "art")));
  EXPECT_TRUE(tree.isExpanded(rowNamed(*tree.model(), "music")));
  EXPECT_TRUE(mainRow.isValid());
  EXPECT_EQ(tree.currentIndex(), QModelIndex(mainRow));
  ASSERT_NE(browser.selectedNode(), nullptr);
  EXPECT_EQ(browser.selectedNode()->key, "src\\main.prg");

  model.CurrentProject()->RemoveFile(folder.path("art/hero.map"));
  EXPECT_EQ(rowNamed(*tree.model(), "hero.map"), QModelIndex());
  EXPECT_FALSE(tree.isExpanded(rowNamed(*tree.model(), "art")));
  EXPECT_EQ(tree.currentIndex(), QModelIndex(mainRow));
  EXPECT_EQ(browser.selectedNode()->key, "src\\main.prg");
}

TEST_F(ProjectWindowsTest, RemoveAsksThenTakesTheFileOutOfTheProjectOnly) {
  frmProjectBrowser browser(model, folder.ui);
  cProject& project = open();
  add("src/main.prg");
  add("b.prg");
  project.setMainSource("src\\main.prg");
  QTreeView& tree = *browser.tree();

  tree.setCurrentIndex(rowNamed(*tree.model(), "src"));  // a folder: nothing to remove
  browser.removeSelected();
  EXPECT_TRUE(folder.ui.shown().isEmpty());

  tree.setCurrentIndex(rowNamed(*tree.model(), "main.prg"));
  // The scripted user answers No to the confirmation, so nothing is removed.
  folder.ui.answerMessage(MsgResult::No);
  browser.removeSelected();
  EXPECT_EQ(folder.ui.messages(), QStringList({"Delete " + folder.path("src/main.prg") + " from project?"}));
  EXPECT_EQ(project.Files().count(), 2);

  tree.setCurrentIndex(rowNamed(*tree.model(), "main.prg"));
  folder.ui.answerMessage(MsgResult::Yes);
  browser.removeSelected();
  // Removal takes away both the entry and its row.
  EXPECT_FALSE(project.FileExist("src\\main.prg"));
  EXPECT_FALSE(rowNamed(*tree.model(), "main.prg").isValid());
  // Off the list only: the file and the project's main program stay.
  EXPECT_TRUE(QFile::exists(folder.path("src/main.prg")));
  EXPECT_EQ(project.mainSource(), "src\\main.prg");
}

TEST_F(ProjectWindowsTest, DoubleClickOnAFileAsksToOpenItsAbsolutePath) {
  frmProjectBrowser browser(model, folder.ui);
  browser.resize(260, 300);
  browser.show();
  open();
  add("src/a.prg");
  QSignalSpy opened(&browser, &frmProjectBrowser::openRequested);
  QTreeView& tree = *browser.tree();
  // The file opens; a folder only folds.
  for (const char* name : {"a.prg", "src"}) {
    // Each name gets a click and then a double click at the centre of its row.
    const QPoint at = tree.visualRect(rowNamed(*tree.model(), name)).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
  }
  // The signal is awaited in case it comes after the events are processed; the short wait
  // afterwards gives a stray second emission for the folder time to appear.
  ASSERT_TRUE(waitUntil([&] { return opened.count() > 0; }));
  QTest::qWait(20);
  EXPECT_EQ(opened.count(), 1);
  // The emitted path is absolute, not the stored entry src\a.prg.
  EXPECT_EQ(opened[0][0].toString(), folder.path("src/a.prg"));
}

// ---- Project properties ----

TEST_F(ProjectWindowsTest, PropertiesShowTheProjectAndStoreEveryFieldAsTyped) {
  cProject& project = open();
  project.setCompilationDir("bin");
  project.setMainSource("src\\main.prg");
  project.setUseOtherFenix(true);
  project.setFenixDir("/opt/fenix");
  project.setCompilerArguments("-g");
  Frm_project dialog(model, folder.ui);
  // LoadConf fills the fields from the current project.
  dialog.LoadConf();
  EXPECT_EQ(dialog.txtName()->text(), "Shooter");
  EXPECT_EQ(dialog.txtCompilationDir()->text(), "bin");
  EXPECT_EQ(dialog.txtMainPRG()->text(), "src\\main.prg");
  EXPECT_TRUE(dialog.chkEspecificFenix()->isChecked());
  EXPECT_TRUE(dialog.fenixPathFrame()->isEnabled());
  EXPECT_EQ(dialog.txtFenixPath()->text(), "/opt/fenix");
  EXPECT_EQ(dialog.txtParameters()->text(), "-g");
  dialog.tabs()->setCurrentIndex(1);
  keepScreenshot(dialog.grab().toImage(), "project-properties.png");

  dialog.txtName()->setText("Space");
  dialog.txtCompilationDir()->setText("../out");  // typed paths are kept as typed
  dialog.txtMainPRG()->setText("game.prg");
  dialog.chkEspecificFenix()->setChecked(false);
  // Unticking the specific compiler disables its path fields at once.
  EXPECT_FALSE(dialog.fenixPathFrame()->isEnabled());
  dialog.txtParameters()->setText("-a -b");
  QSignalSpy settings(&model, &ProjectModel::settingsChanged);
  // accept stores every field and emits settingsChanged through the model.
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(project.projectName(), "Space");
  EXPECT_EQ(project.compilationDir(), "../out");
  EXPECT_EQ(project.mainSource(), "game.prg");
  EXPECT_FALSE(project.useOtherFenix());
  EXPECT_EQ(project.fenixDir(), "/opt/fenix");  // kept although unticked
  EXPECT_EQ(project.compilerArguments(), "-a -b");
  EXPECT_GT(settings.count(), 0);
}

TEST_F(ProjectWindowsTest, PropertiesRefuseAnEmptyNameAndCancelStoresNothing) {
  cProject& project = open();
  Frm_project dialog(model, folder.ui);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  dialog.LoadConf();
  dialog.txtName()->clear();
  dialog.txtParameters()->setText("-x");
  dialog.tabs()->setCurrentIndex(1);
  // With an empty name, accept shows one message, stays open and returns to the first tab with
  // focus in the name field.
  dialog.accept();
  EXPECT_EQ(folder.ui.messages(), QStringList({"The field 'Project Name' cannot be empty"}));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.tabs()->currentIndex(), 0);
  EXPECT_TRUE(dialog.txtName()->hasFocus());
  dialog.reject();
  EXPECT_EQ(project.projectName(), "Shooter");
  // After reject, neither the name nor the arguments typed on the second tab reached the project.
  EXPECT_EQ(project.compilerArguments(), "");
}

TEST_F(ProjectWindowsTest, PropertiesFolderChoicesAreStoredAsProjectPaths) {
  open();
  Frm_project dialog(model, folder.ui);
  dialog.LoadConf();
  QDir().mkpath(folder.path("Bin/Release"));
  const struct {
    QString chosen;
    QString field;
  } cases[] = {
      {folder.path("Bin/Release"), "Bin\\Release"},
      {"/opt/fenix", "/opt/fenix"},
      {folder.dir.path(), "/opt/fenix"},  // the project folder itself: unchanged
      {"", "/opt/fenix"},                 // cancelled
  };
  // Each choice starts from the field's previous value. A folder inside the project becomes a
  // backslash-relative path, and one outside stays absolute. Choosing the project folder itself or
  // cancelling leaves the field as it was, so the last two cases keep /opt/fenix.
  for (const auto& c : cases) {
    folder.ui.answerFolder(c.chosen);
    dialog.chooseCompilationDir();
    EXPECT_EQ(dialog.txtCompilationDir()->text(), c.field) << c.chosen.toStdString();
  }
  // The chosen main program need not exist; it is still stored relative to the project folder,
  // keeping its letter case.
  folder.ui.answerOpenFiles({folder.path("src/Main.prg")});
  dialog.chooseMainPRG();
  EXPECT_EQ(dialog.txtMainPRG()->text(), "src\\Main.prg");
}

TEST_F(ProjectWindowsTest, PropertiesNeverWriteIntoAnotherProject) {
  open();
  Frm_project dialog(model, folder.ui);
  dialog.show();
  dialog.LoadConf();
  dialog.txtName()->setText("Old name");
  QTemporaryDir other;
  auto next = std::make_unique<cProject>(folder.ui);
  next->setFilename(other.path() + "/other.cvp");
  next->setProjectName("Other");
  // Replacing the project hides the open dialog.
  model.setProject(std::move(next));
  EXPECT_FALSE(dialog.isVisible());
  // A later SaveConf must not carry Old name over to the project now open.
  dialog.SaveConf();
  EXPECT_EQ(model.CurrentProject()->projectName(), "Other");
}

// ---- The "Open" dialog ----

class OpenDialogTest : public ::testing::Test {
 protected:
  // Registers two new-file kinds in the order they appear on the New page, points the Existing
  // page's chooser at the test folder with two filters and the default suffix prg, and waits until
  // the window is active so keystrokes reach it.
  void load(bool showNew) {
    dialog.setShowNew(showNew);
    dialog.AddNewType("PRG source", 0);
    dialog.AddNewType("MAP image", 1);
    dialog.setChooser({folder.dir.path(), {"Fenix files (*.prg *.map)", "All files (*)"}, "prg"});
    dialog.load();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  ProjectFolder folder;
  frmNew dialog;
};

TEST_F(OpenDialogTest, EnterOnTheNewPageOpensTheSelectedKind) {
  load(true);
  keepScreenshot(dialog.grab().toImage(), "open-dialog-new.png");
  EXPECT_TRUE(dialog.IsNew());
  // With nothing chosen, the first kind is selected and filename gives its name.
  EXPECT_EQ(dialog.filename(), "PRG source");
  dialog.list()->setCurrentRow(1);
  // Enter on the list accepts the dialog with the current kind.
  QTest::keyClick(dialog.list(), Qt::Key_Return);
  EXPECT_FALSE(dialog.Cancelled());
  EXPECT_TRUE(dialog.IsNew());
  EXPECT_EQ(dialog.filename(), "MAP image");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(OpenDialogTest, TabCyclesListOpenCancelOnTheNewPage) {
  load(true);
  // Starting from the list, Tab visits Open, then Cancel, then the list, then Open again.
  const QList<QWidget*> forward = {dialog.openButton(), dialog.cancelButton(), dialog.list(), dialog.openButton()};
  dialog.list()->setFocus();
  for (QWidget* expected : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected);
  }
  // Shift+Tab walks the same ring in reverse.
  const QList<QWidget*> backward = {dialog.list(), dialog.cancelButton(), dialog.openButton()};
  for (QWidget* expected : backward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), expected);
  }
  // Enter on a focused Cancel still opens the selected kind.
  dialog.cancelButton()->setFocus();
  QTest::keyClick(dialog.cancelButton(), Qt::Key_Return);
  EXPECT_FALSE(dialog.Cancelled());
  EXPECT_EQ(dialog.filename(), "PRG source");
}

TEST_F(OpenDialogTest, CancelOnEitherPageLeavesItCancelled) {
  load(true);
  QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
  EXPECT_TRUE(dialog.Cancelled());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);

  frmNew second;
  second.setShowNew(true);
  second.AddNewType("PRG source", 0);
  second.load();
  second.show();
  // Switching to the second tab makes IsNew false, and rejecting the embedded chooser cancels the
  // whole dialog.
  second.tabs()->setCurrentIndex(1);
  EXPECT_FALSE(second.IsNew());
  second.chooser()->reject();
  EXPECT_TRUE(second.Cancelled());
  EXPECT_EQ(second.result(), QDialog::Rejected);
}

TEST_F(OpenDialogTest, TheExistingPageKeepsTheTypedNameAndGivesTheChosenPaths) {
  folder.touch("one file.prg");
  folder.touch("two.map");
  load(true);
  dialog.tabs()->setCurrentIndex(1);
  auto* name = dialog.chooser()->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  name->setText("typed.prg");
  // filename follows the page shown: the selected kind on New, the typed name on Existing.
  dialog.tabs()->setCurrentIndex(0);
  EXPECT_EQ(dialog.filename(), "PRG source");
  dialog.tabs()->setCurrentIndex(1);
  EXPECT_EQ(dialog.filename(), "typed.prg");
  keepScreenshot(dialog.grab().toImage(), "open-dialog-existing.png");

  // Two files in one folder: the folder, then each name quoted.
  emit dialog.chooser()->filesSelected({folder.path("one file.prg"), folder.path("two.map")});
  // The dialog closes on its own once files are chosen, so the test waits for that.
  ASSERT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
  EXPECT_FALSE(dialog.Cancelled());
  EXPECT_FALSE(dialog.IsNew());
  // filename joins the folder, a slash and then each name in double quotes, separated by a space,
  // while filenames keeps the full paths.
  EXPECT_EQ(dialog.filename(), folder.dir.path() + "/\"one file.prg\" \"two.map\"");
  EXPECT_EQ(dialog.filenames(), QStringList({folder.path("one file.prg"), folder.path("two.map")}));
}

TEST_F(OpenDialogTest, OneChosenFileIsItsPathWithoutQuotes) {
  folder.touch("a.prg");
  load(false);
  // Without the "New" page the dialog is a plain file chooser.
  ASSERT_EQ(dialog.tabs()->count(), 1);
  EXPECT_EQ(dialog.tabs()->tabText(0), "Existing");
  EXPECT_FALSE(dialog.IsNew());
  auto* nameBox = dialog.chooser()->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(nameBox, nullptr);
  QTest::keyClicks(nameBox, "a.prg");
  auto* buttons = dialog.chooser()->findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(buttons, nullptr);
  QPushButton* openButton = buttons->button(QDialogButtonBox::Open);
  // Open is clicked only after the chooser has enabled it for the typed name.
  ASSERT_TRUE(waitUntil([&] { return openButton->isEnabled(); }));
  openButton->click();
  ASSERT_TRUE(waitUntil([&] { return !dialog.isVisible(); }));
  EXPECT_FALSE(dialog.Cancelled());
  // A single chosen file is given as its full path, without quotes.
  EXPECT_EQ(dialog.filename(), folder.path("a.prg"));
}

}  // namespace
