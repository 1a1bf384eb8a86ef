/*
 * Tests the tracker dialogs on the TrackerUiTest fixture. These are the tracker manager, which
 * edits a working copy until Apply, plus the item editor, the category editor and the developer
 * list. ScriptedUserInterface records each message shown and answers input prompts in advance, so
 * every refusal can be checked by its text, title and icon. Some states are saved as screenshots.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "support/Screenshot.h"
#include "tracker/ui/TrackerIconStrip.h"
#include "tracker/ui/frmCategoriesEditor.h"
#include "tracker/ui/frmDevelopersList.h"
#include "tracker/ui/frmTrackerItem.h"
#include "tracker/ui/frmTrackerManager.h"
#include "tracker/TrackerUiFixture.h"

namespace {

// Tracker names, in collection order.
QStringList names(const cTrackerCollection& trackers) {
  QStringList result;
  for (const cTracker& tracker : trackers) result << tracker.Name();
  return result;
}

// Developer names, in collection order.
QStringList developerNames(const cDeveloperCollection& developers) {
  QStringList result;
  for (const cDeveloper& developer : developers) result << developer.Name();
  return result;
}

}  // namespace

// The tracker manager

TEST_F(TrackerUiTest, ManagerEditsAWorkingCopyUntilApply) {
  addTracker("Bugs");
  addTracker("Tasks");
  // The name passed in selects the tracker that the manager opens on.
  frmTrackerManager manager(project(), "Tasks", ui);
  keepScreenshot(manager.grab().toImage(), "tracker-manager.png");
  EXPECT_EQ(manager.trackerList().currentText(), "Tasks");

  manager.colorByPriorityBox().setChecked(false);
  // Entry 4 of the column list is Module, which is bit 16 of the tracker's column mask after
  // Apply.
  manager.columnList().item(4)->setCheckState(Qt::Unchecked);  // Module
  manager.iconStrip().setIconIndex(3);
  // Setting the strip's index alone is not enough. The iconPicked signal is what carries the
  // choice to the current tracker.
  emit manager.iconStrip().iconPicked(3);
  EXPECT_TRUE(project().colTrackers.item(2)->ColorItemsByPriority()) << "nothing reaches the project before Apply";

  manager.apply();
  const cTracker& tasks = *project().colTrackers.item(2);
  EXPECT_FALSE(tasks.ColorItemsByPriority());
  EXPECT_FALSE(tasks.ColumnVisible(16));
  EXPECT_EQ(tasks.IconIndex(), 3);

  // The tracker added after Apply is dropped by Cancel, while the applied changes remain.
  manager.addTracker();
  manager.reject();  // Cancel after Apply keeps what was applied, and only that
  EXPECT_EQ(names(project().colTrackers), QStringList({"Bugs", "Tasks"}));
  EXPECT_FALSE(project().colTrackers.item(2)->ColorItemsByPriority());
}

TEST_F(TrackerUiTest, ManagerRenamesByIdAndNamesNewTrackersAfterTheFreeNumber) {
  addTracker("Bugs");
  addTracker("<New Tracker> 1");
  addTracker("<new tracker> 2");
  frmTrackerManager manager(project(), "Bugs", ui);

  // A name that equals another tracker's name ignoring case is refused with a critical message.
  // The box then returns to the current name.
  manager.nameBox().setText("<NEW TRACKER> 1");
  manager.commitName();
  EXPECT_EQ(ui.messages(), QStringList({"There is another tracker with the name '<NEW TRACKER> 1'"}));
  EXPECT_EQ(ui.shown().first().icon, MsgIcon::Critical);
  EXPECT_EQ(manager.nameBox().text(), "Bugs");
  EXPECT_EQ(manager.currentTracker()->Name(), "Bugs");

  manager.nameBox().setText("BUGS");
  manager.commitName();
  EXPECT_EQ(manager.currentTracker()->Name(), "BUGS") << "its own name in other letter case is fine";
  EXPECT_EQ(manager.trackerList().currentText(), "BUGS");

  // "<New Tracker> 1" and "<new tracker> 2" both count as taken ignoring case, so the new tracker
  // gets 3. It starts sorted on column 5 with order 2.
  manager.addTracker();
  EXPECT_EQ(manager.currentTracker()->Name(), "<New Tracker> 3");
  EXPECT_EQ(manager.currentTracker()->SortColumn(), 5);
  EXPECT_EQ(manager.currentTracker()->SortOrder(), 2);
}

TEST_F(TrackerUiTest, ManagerDeletesByKeyAndShowsItsEmptyState) {
  addTracker("Bugs");
  addTracker("Tasks");
  addTracker("Ideas");
  frmTrackerManager manager(project(), "Tasks", ui);
  // Deletion removes the current tracker from the working copy only. The project changes only on
  // Apply.
  manager.deleteTracker();
  EXPECT_EQ(names(manager.workingCopy()), QStringList({"Bugs", "Ideas"}));
  EXPECT_EQ(manager.trackerList().currentText(), "Bugs") << "the entry before the removed one";
  manager.deleteTracker();
  manager.deleteTracker();
  // With no trackers left, the empty state shows, and delete and copy are disabled.
  EXPECT_TRUE(manager.isEmptyStateShown());
  EXPECT_FALSE(manager.deleteButton().isEnabled());
  EXPECT_FALSE(manager.copyButton().isEnabled());
  manager.deleteTracker();  // nothing left: nothing happens
  keepScreenshot(manager.grab().toImage(), "tracker-manager-empty.png");
  manager.apply();
  EXPECT_EQ(project().colTrackers.Count(), 0);
}

TEST_F(TrackerUiTest, ManagerBehaviourBoxesKeepTheirRules) {
  cTracker& bugs = addTracker("Bugs");
  bugs.setAutoExpandSelItems(true);
  frmTrackerManager manager(project(), "Bugs", ui);
  EXPECT_TRUE(manager.showDescriptionBox().isChecked());
  EXPECT_TRUE(manager.autoExpandBox().isChecked());
  // Unchecking the description box also clears auto-expand and disables its box.
  manager.showDescriptionBox().setChecked(false);
  EXPECT_FALSE(manager.autoExpandBox().isEnabled());
  EXPECT_FALSE(manager.currentTracker()->ShowDescription());
  EXPECT_FALSE(manager.currentTracker()->AutoExpandSelItems());

  // Each of these entries is refused with the same message, and the box returns to the stored 30
  // days.
  for (const char* bad : {"abc", "0", "-5", ""}) {
    ui.clear();
    manager.daysBox().setText(bad);
    manager.commitDays();
    EXPECT_EQ(ui.messages(), QStringList({"Please, enter a numeric value between 0 and 999 "})) << bad;
    EXPECT_EQ(manager.daysBox().text(), "30") << bad;
  }
  EXPECT_EQ(ui.shown().first().title, "Tracker Manager");
  manager.daysBox().setText("45");
  manager.commitDays();
  EXPECT_EQ(manager.currentTracker()->OldItemsDays(), 45);

  // Turning off old-item colouring disables the days box.
  manager.colorOldBox().setChecked(false);
  EXPECT_FALSE(manager.daysBox().isEnabled());
  // pickAt maps an x position to an icon slot, 18 pixels in and 16 pixels per icon. 10 lies before
  // the first slot and gives -1. 18+1600+15 = 1633 is the last pixel of slot 100. 1634 starts slot
  // 101 and gives -2.
  EXPECT_EQ(TrackerIconStrip::pickAt(10), -1);
  EXPECT_EQ(TrackerIconStrip::pickAt(18 + 16 * 100 + 15), 100);
  EXPECT_EQ(TrackerIconStrip::pickAt(18 + 16 * 101), -2);
}

// The item editor and the category editor

TEST_F(TrackerUiTest, ItemEditorShowsAndStoresEveryField) {
  cTracker& bugs = addTracker("Bugs");
  bugs.AddCategory("Interface");
  project().devcol.Add("ana", "", "");
  cTrackerItem& item = addItem(bugs, "Crash", 3, 40);
  item.setCategory("Removed since");
  item.setAssignedTo("ana");
  item.setDateCreated(oledate::fromDateTime(QDateTime(QDate(2024, 5, 1), QTime(9, 30, 15))));
  // The last argument receives each sub-dialog the editor opens, here ignoring it.
  frmTrackerItem editor(project(), bugs, item, false, [](QDialog&) {});
  keepScreenshot(editor.grab().toImage(), "tracker-item-editor.png");
  EXPECT_EQ(editor.priority().currentText(), "3 - Medium");
  EXPECT_EQ(editor.completedLabel().text(), "40%");
  // A category that is no longer in the tracker's list is still shown and kept.
  EXPECT_EQ(editor.category().currentText(), "Removed since") << "an unknown value still shows";
  // An empty submitter shows as "<None>".
  EXPECT_EQ(editor.submittedBy().currentText(), "<None>");
  EXPECT_TRUE(editor.dateLabel(0).text().contains(" at ")) << editor.dateLabel(0).text().toStdString();
  EXPECT_TRUE(editor.dateLabel(0).text().contains("15")) << "the time shows its seconds";

  editor.completed().setValue(70);
  EXPECT_EQ(editor.completedLabel().text(), "70%");
  // List index 4 stores priority 1.
  editor.priority().setCurrentIndex(4);
  editor.assignedTo().setCurrentIndex(0);
  editor.hidden().setChecked(true);
  editor.closed().setChecked(true);
  editor.module().setCurrentText("src\\new.prg");
  // Taken before accept, so the modified and closing dates can be checked to be at or after it.
  const double before = oledate::now();
  editor.accept();
  EXPECT_EQ(item.Priority(), 1);
  EXPECT_EQ(item.Completed(), 70);
  EXPECT_EQ(item.AssignedTo(), "");
  EXPECT_EQ(item.Category(), "Removed since");
  EXPECT_TRUE(item.Hidden());
  EXPECT_TRUE(item.Closed());
  EXPECT_EQ(item.Module(), "src\\new.prg");
  // Accept leaves the creation date as it was, seconds included.
  EXPECT_EQ(item.DateCreated(), oledate::fromDateTime(QDateTime(QDate(2024, 5, 1), QTime(9, 30, 15))));
  EXPECT_GE(item.DateModified(), before);
  EXPECT_GE(item.DateClosing(), before) << "closed by this edit";
}

TEST_F(TrackerUiTest, CategoryEditorWritesItsListBackOnClosing) {
  cTracker& bugs = addTracker("Bugs");
  bugs.AddCategory("Interface");
  bugs.AddCategory("Compiler");
  {
    // Closing with reject still writes the list back, here unchanged.
    frmCategoriesEditor unchanged(bugs, ui);
    unchanged.reject();
  }
  EXPECT_EQ(bugs.CategoryCol(), QStringList({"Interface", "Compiler"}));

  frmCategoriesEditor editor(bugs, ui);
  editor.list().setCurrentRow(0);
  // Both answers below are ignored. The empty one is ignored silently. The other clashes with
  // "Compiler" ignoring case, and only it shows a message.
  ui.answerInput(QString());  // an empty answer changes nothing
  editor.editCategory();
  ui.answerInput(QString("compiler"));  // another entry's name in other letter case
  editor.editCategory();
  EXPECT_EQ(editor.list().item(0)->text(), "Interface");
  ui.answerInput(QString("Maps"));
  editor.newCategory();
  editor.list().setCurrentRow(1);
  // Row 1 is "Compiler". "Maps" was appended at the end, so the list closes as Interface, Maps.
  editor.deleteCategory();
  editor.reject();
  EXPECT_EQ(bugs.CategoryCol(), QStringList({"Interface", "Maps"}));
  EXPECT_EQ(ui.messages().size(), 1);
}

// The developer list

TEST_F(TrackerUiTest, DeveloperListAddsNamesAndRefusesEmptyOrTakenOnes) {
  {
    frmDevelopersList empty(project(), ui);
    // The last row is the add row. Selecting it fills in a proposed name.
    EXPECT_EQ(empty.table().rowCount(), 1) << "only the add row";
    empty.table().setCurrentCell(0, 0);
    EXPECT_EQ(empty.table().item(0, 0)->text(), "New Developer 1");
    empty.reject();
    EXPECT_EQ(project().devcol.Count(), 0);
  }
  project().devcol.Add("New Developer 1", "", "");
  project().devcol.Add("New Developer 3", "", "");
  frmDevelopersList list(project(), ui);
  list.table().setCurrentCell(list.addRow(), 1);
  // With 1 and 3 taken, the proposal takes the first free number, 2.
  EXPECT_EQ(list.table().item(2, 0)->text(), "New Developer 2");
  // An empty name and an exact duplicate are refused, each with a warning. A name differing only
  // in case is accepted.
  EXPECT_FALSE(list.commitEdit(2, 0, ""));
  EXPECT_FALSE(list.commitEdit(2, 0, "New Developer 3"));
  EXPECT_TRUE(list.commitEdit(2, 0, "new developer 3")) << "letter case makes another name here";
  EXPECT_EQ(ui.messages(), QStringList({"The 'Developer Name' field can't be empty",
                                        "There is another developer using this name"}));
  EXPECT_EQ(ui.shown().first().title, "Developer List");
  EXPECT_EQ(ui.shown().first().icon, MsgIcon::Warning);
  EXPECT_TRUE(list.commitEdit(2, 2, "dev@example.org"));
  keepScreenshot(list.grab().toImage(), "tracker-developer-list.png");
  // Apply writes the table back to the project in table order, including the mail set on row 2.
  list.apply();
  EXPECT_EQ(developerNames(project().devcol), QStringList({"New Developer 1", "New Developer 3", "new developer 3"}));
  EXPECT_EQ(project().devcol.item(3)->Mail(), "dev@example.org");
}

TEST_F(TrackerUiTest, DeveloperListKeepsTheDefaultMarkOnItsDeveloper) {
  for (const char* name : {"ana", "bob", "eva"}) project().devcol.Add(name, "", "");
  project().devcol.setDefaultDev("bob");
  cTracker& bugs = addTracker("Bugs");
  addItem(bugs, "x").setAssignedTo("ana");
  frmDevelopersList list(project(), ui);
  EXPECT_EQ(list.markedDeveloper(), "bob");
  // The default developer's row is drawn in this green in column 1. bob is row 1.
  EXPECT_EQ(list.table().item(1, 1)->background().color(), QColor(149, 221, 180));

  list.table().setCurrentCell(2, 0);
  // Moves the default mark from bob to eva, at row 2.
  list.makeDefault();
  list.table().setCurrentCell(0, 0);
  // Deleting ana shifts eva up, yet the mark follows her rather than her row number.
  list.deleteSelected();  // a row above the marked one
  list.table().setCurrentCell(list.addRow(), 0);
  const int rowsWithNew = list.table().rowCount();
  list.table().setCurrentCell(rowsWithNew - 1, 0);
  list.table().setCurrentCell(list.addRow(), 0);
  list.deleteSelected();  // the add row stays
  EXPECT_EQ(list.addRow(), list.table().rowCount() - 1);
  list.apply();
  // The default is stored by name on Apply.
  EXPECT_EQ(project().devcol.defaultDev(), "eva");
  EXPECT_EQ(bugs.item(1)->AssignedTo(), "ana") << "items keep the names they hold";

  list.table().setCurrentCell(1, 0);  // eva
  // Deleting the default developer empties the default on Apply.
  list.deleteSelected();
  list.apply();
  EXPECT_EQ(project().devcol.defaultDev(), "");
}

TEST_F(TrackerUiTest, ItemEditorRefillsItsListsAfterTheirEditorsAndKeepsChoicesThatStillExist) {
  cTracker& bugs = addTracker("Bugs");
  bugs.AddCategory("Interface");
  project().devcol.Add("ana", "", "");
  project().devcol.Add("bob", "", "");
  cTrackerItem& item = addItem(bugs, "Crash");
  item.setCategory("Interface");
  item.setAssignedTo("ana");
  item.setSubmittedBy("bob");
  // The editor passes each sub-dialog it opens to this callback instead of running it. The
  // callback plays the user's steps on the dialog.
  frmTrackerItem editor(project(), bugs, item, false, [this](QDialog& dialog) {
    if (auto* categories = dynamic_cast<frmCategoriesEditor*>(&dialog)) {
      ui.answerInput(QString("Maps"));
      categories->newCategory();
      categories->reject();
    } else if (auto* developers = dynamic_cast<frmDevelopersList*>(&dialog)) {
      developers->table().setCurrentCell(1, 0);  // bob
      developers->deleteSelected();
      developers->apply();
      developers->accept();
    }
  });
  editor.editCategories();
  EXPECT_EQ(bugs.CategoryCol(), QStringList({"Interface", "Maps"}));
  // The category list holds one entry more than the tracker's two categories. The earlier choice
  // "Interface" stays selected.
  EXPECT_EQ(editor.category().count(), 3);
  EXPECT_EQ(editor.category().currentText(), "Interface");
  editor.editDevelopers();
  EXPECT_EQ(editor.assignedTo().currentText(), "ana");
  // bob was removed, so the submitter falls back to "<None>", which accept stores as an empty
  // name.
  EXPECT_EQ(editor.submittedBy().currentText(), "<None>") << "bob is gone";
  editor.accept();
  EXPECT_EQ(item.SubmittedBy(), "");
  EXPECT_EQ(item.AssignedTo(), "ana");
}
