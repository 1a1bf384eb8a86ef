/*
 * Tests the tracker panel through the TrackerUiTest fixture. Each test builds trackers and items
 * in the fixture's project and lets the panel refill. It then drives the panel with context-menu
 * entries, header clicks, double clicks and key events, and reads back the model rows, row
 * heights, tabs and stored item fields. Dialogs are answered by the fixture's `script`, and
 * message boxes by answers queued on `ui` before the action that asks. Expected rows come from
 * `rowsOf`, so the panel is held to the same computation the table tests check.
 */
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "support/Screenshot.h"
#include "tracker/TrackerTable.h"
#include "tracker/ui/TrackerItemModel.h"
#include "tracker/ui/frmTrackerItem.h"
#include "tracker/ui/frmTrackerManager.h"
#include "tracker/TrackerUiFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace trackertable;

namespace {

// Twenty items of every kind the panel draws differently.
void fillTwentyItems(TrackerUiTest& test, cTracker& tracker, std::function<cTrackerItem&(const QString&, int, int, int)> add) {
  // One summary per item; the loop below indexes all twenty.
  const char* summaries[] = {"Crash when loading a 16-bit map", "Parser rejects nested INCLUDE", "Typo in About box",
                             "Add zoom to the map view", "Slow scan on big programs", "Inspector loses selection",
                             "Compile button stays disabled", "Dark theme icons", "Help index is empty",
                             "Project browser sorting", "Tracker icons", "Recent files list", "Find in files",
                             "Call tips for user functions", "Bookmark lines", "Fold PROCESS blocks",
                             "Run with arguments", "Debug output encoding", "Map palette editor", "Export tracker"};
  for (int i = 0; i < 20; ++i) {
    // Priority cycles 1 to 5, completion is `(i*37) % 101` and age grows by four days per item;
    // for example item 3 gets priority 4, 10% and 12 days, and item 19 gets 76 days.
    cTrackerItem& item = add(summaries[i], 1 + i % 5, (i * 37) % 101, i * 4);
    // Items 0, 3, 6 and so on (every third, from 0) get "Compiler"; the rest get "Interface".
    item.setCategory(i % 3 ? "Interface" : "Compiler");
    item.setModule(i % 2 ? "src\\main.prg" : "src\\map.inc");
    item.setAssignedTo(i % 4 ? "vesko" : "ana");
    item.setSubmittedBy("ana");
    // Seven items (0, 3, …, 18) get a description, so seven of the shown rows should be taller.
    if (i % 3 == 0) item.setDetailedDesc("Steps: open the project, press F9 and watch the output panel. "
                                         "It happens with every project that has more than one source file.");
    // Items 5, 11 and 17 are closed.
    item.setClosed(i % 6 == 5);
    // Every item, open or not, gets yesterday as its closing date, so the Closed column has to
    // depend on the closed flag and not on the date.
    item.setDateClosing(oledate::fromDate(QDate::currentDate().addDays(-1)));
    // Items 3, 10 and 17 are locked.
    item.setLocked(i % 7 == 3);
    // Only the last item is hidden, which leaves 19 rows.
    item.setHidden(i == 19);
  }
  // The setters above run after `add` already notified the project, so one more notification makes
  // the panel refill with the final states.
  test.project().noteTrackersChanged();
  (void)tracker;
}

}  // namespace

TEST_F(TrackerUiTest, ShowsTwentyItemsWithTintsBarsAndDescriptionLines) {
  cTracker& bugs = addTracker("Bugs");
  addTracker("Tasks");
  // With auto-expand off, a row with a description is tall whether or not it is selected, which
  // the height check below relies on.
  bugs.setAutoExpandSelItems(false);
  bugs.setShowDescription(true);
  bugs.setSortColumn(kPriority);
  // Order 2 sorts descending, so priority 5 items come first.
  bugs.setSortOrder(2);
  fillTwentyItems(*this, bugs, [&](const QString& s, int p, int c, int d) -> cTrackerItem& { return addItem(bugs, s, p, c, d); });
  panel->show();
  QApplication::processEvents();

  ASSERT_EQ(panel->tabs().count(), 2);
  EXPECT_EQ(panel->tabs().tabText(0), "Bugs");
  EXPECT_EQ(panel->model().rowCount(), 19) << "the hidden item is left out";
  // The panel shows the computed rows in the computed order.
  const std::vector<Row> expected = rowsOf(bugs);
  // Hidden rows are skipped by hand because `rowsOf` returns them too.
  QStringList expectedSummaries;
  for (const Row& row : expected)
    if (!row.hidden) expectedSummaries << row.text(kSummary);
  EXPECT_EQ(shownSummaries(), expectedSummaries);

  // Rows with a description are taller than the others.
  QTableView& table = panel->table();
  // The header's default section size is taken as the height of a one-line row.
  const int lineHeight = table.verticalHeader()->defaultSectionSize();
  for (int row = 0; row < panel->model().rowCount(); ++row)
    EXPECT_EQ(table.rowHeight(row) > lineHeight, !panel->model().rowAt(row).text(kDescription).isEmpty()) << row;

  const QImage image = panel->grab().toImage();
  keepScreenshot(image, "tracker-panel.png");
  // The first row is priority 5: its Summary cell is tinted, and a full bar
  // shows the gradient's last colour.
  const QRect summaryCell = table.visualRect(panel->model().index(0, kSummary - 1)).translated(table.viewport()->pos());
  // The sample point is 4 px in from the cell's right edge and 3 px below its top, mapped into
  // panel coordinates because the image is a grab of the whole panel.
  const QPoint inCell = table.mapTo(panel.get(), summaryCell.topRight() + QPoint(-4, 3));
  // This is the same colour the table test expects as the tint of a priority-5 row.
  EXPECT_EQ(image.pixelColor(inCell), QColor(222, 187, 190));
}

TEST_F(TrackerUiTest, HeaderClicksSortAndFlipTheDirection) {
  cTracker& bugs = addTracker("Bugs");
  addItem(bugs, "b", 2, 50);
  addItem(bugs, "a", 5, 10);
  addItem(bugs, "c", 1, 90);
  QHeaderView* header = panel->table().horizontalHeader();
  // Starting from ascending, the first click on Progress must turn the order to descending.
  bugs.setSortOrder(1);
  emit header->sectionClicked(kProgress - 1);  // after an ascending sort: descending
  EXPECT_EQ(bugs.SortColumn(), kProgress);
  EXPECT_EQ(bugs.SortOrder(), 2);
  // Progress is 50, 10 and 90 for b, a and c, so descending gives c, b, a.
  EXPECT_EQ(shownSummaries(), QStringList({"c", "b", "a"}));
  emit header->sectionClicked(kProgress - 1);
  EXPECT_EQ(shownSummaries(), QStringList({"a", "b", "c"}));
  // Each click in this test flips the stored direction, also when the column changes: here the
  // order goes from ascending Progress to descending Summary.
  emit header->sectionClicked(kSummary - 1);
  EXPECT_EQ(shownSummaries(), QStringList({"c", "b", "a"}));
  EXPECT_TRUE(header->isSortIndicatorShown());
  emit header->sectionClicked(kPriority - 1);  // priority keeps its own picture
  EXPECT_FALSE(header->isSortIndicatorShown());
  // Priorities are b 2, a 5 and c 1, so c, b, a is ascending priority, which is the direction
  // flipped again.
  EXPECT_EQ(shownSummaries(), QStringList({"c", "b", "a"}));
}

TEST_F(TrackerUiTest, AddingThroughTheEditorKeepsOrDropsTheNewItem) {
  cTracker& bugs = addTracker("Bugs");
  // The default developer is expected to appear as the submitter of a new item.
  project().devcol.Add("vesko", "", "");
  project().devcol.setDefaultDev("vesko");
  addItem(bugs, "old");
  // The spy counts project notifications, which are what mark the project for saving.
  QSignalSpy changes(&model, &ProjectModel::trackersChanged);

  // A rejected editor must add nothing.
  script = [](QDialog& dialog) { dialog.reject(); };
  chooseMenuEntry("AddItem");
  EXPECT_EQ(bugs.Count(), 1);
  EXPECT_EQ(shownSummaries(), QStringList({"old"}));

  script = [](QDialog& dialog) {
    auto& editor = dynamic_cast<frmTrackerItem&>(dialog);
    EXPECT_EQ(editor.summary().text(), "New");
    EXPECT_EQ(editor.submittedBy().currentText(), "vesko");
    EXPECT_EQ(editor.assignedTo().currentText(), "<None>");
    EXPECT_EQ(editor.priority().currentText(), "1 - Lowest");
    editor.summary().setText("Crash on save");
    // Index 0 of the priority box gives priority 5, so the box lists from highest to lowest.
    editor.priority().setCurrentIndex(0);
    editor.accept();
  };
  // The creation and modification times must fall between these two readings.
  const double before = oledate::now();
  chooseMenuEntry("AddItem");
  const double after = oledate::now();
  ASSERT_EQ(bugs.Count(), 2);
  // The new item is the second of two.
  const cTrackerItem& added = *bugs.item(2);
  EXPECT_EQ(added.Summary(), "Crash on save");
  EXPECT_EQ(added.Priority(), 5);
  EXPECT_EQ(added.SubmittedBy(), "vesko");
  // Made and modified now, with the time of day.
  EXPECT_GE(added.DateCreated(), before);
  EXPECT_LE(added.DateCreated(), after);
  EXPECT_GE(added.DateModified(), added.DateCreated());
  EXPECT_LE(added.DateModified(), after);
  // A new item has no closing date.
  EXPECT_EQ(added.DateClosing(), 0.0);
  EXPECT_TRUE(shownSummaries().contains("Crash on save"));
  EXPECT_GE(changes.count(), 2) << "every change is told to the project, so it is saved";
}

TEST_F(TrackerUiTest, EditingDeletingAndClosingNeedASelectedRow) {
  cTracker& bugs = addTracker("Bugs");
  // Sort column 0 keeps collection order, so row 0 is "first" and row 1 is "second".
  bugs.setSortColumn(0);
  addItem(bugs, "first");
  cTrackerItem& second = addItem(bugs, "second");
  // A closing date set in advance lets the test see it replaced when the item is closed.
  second.setDateClosing(40000);

  // Nothing selected: no edit or delete entries, and Delete does nothing.
  std::unique_ptr<QMenu> menu = panel->contextMenu();
  EXPECT_EQ(menuEntry(*menu, "EditItem"), nullptr);
  EXPECT_EQ(menuEntry(*menu, "DelItem"), nullptr);
  // Delete with no selection must neither remove anything nor ask.
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(&panel->table(), &del);
  EXPECT_EQ(bugs.Count(), 2);
  EXPECT_TRUE(ui.shown().isEmpty());

  // Editing on Cancel changes nothing; on OK it writes and stamps the item;
  // OK without a change leaves the stamp alone.
  panel->selectRow(1);
  script = [](QDialog& dialog) {
    dynamic_cast<frmTrackerItem&>(dialog).summary().setText("changed");
    dialog.reject();
  };
  chooseMenuEntry("EditItem");
  EXPECT_EQ(second.Summary(), "second");
  script = [](QDialog& dialog) {
    dynamic_cast<frmTrackerItem&>(dialog).summary().setText("changed");
    dialog.accept();
  };
  // `addItem` never stamps a modification, so any nonzero value below comes from the edit.
  EXPECT_EQ(second.DateModified(), 0.0);
  const double before = oledate::now();
  // A double click on a plain column opens the editor, as the menu entry does.
  emit panel->table().doubleClicked(panel->model().index(1, kSummary - 1));
  EXPECT_EQ(second.Summary(), "changed");
  EXPECT_EQ(panel->selectedRow(), 1) << "a refill keeps the selected item";
  EXPECT_GE(second.DateModified(), before);
  // A recognisable stamp shows whether an OK without changes writes a new one.
  second.setDateModified(1.5);
  script = [](QDialog& dialog) { dialog.accept(); };
  chooseMenuEntry("EditItem");
  EXPECT_EQ(second.DateModified(), 1.5);

  // The check box column flips Closed, stamped with the time, and opens no dialog.
  const int dialogsBefore = dialogsRun;
  // A double click on the check-box column toggles Closed in place; the dialog counter proves no
  // editor ran.
  emit panel->table().doubleClicked(panel->model().index(1, kCheckBox - 1));
  EXPECT_TRUE(second.Closed());
  EXPECT_GE(second.DateClosing(), before);
  EXPECT_GE(second.DateModified(), before);
  const double closedAt = second.DateClosing();
  emit panel->table().doubleClicked(panel->model().index(1, kCheckBox - 1));
  EXPECT_FALSE(second.Closed());
  // Reopening clears only the flag; the closing date from the close just above stays.
  EXPECT_EQ(second.DateClosing(), closedAt) << "reopening keeps when it was last closed";
  EXPECT_EQ(dialogsRun, dialogsBefore);

  // Delete asks; No keeps the item, Yes removes it.
  panel->selectRow(1);
  // The answer is queued before the key, because the question is asked during the key event.
  ui.answerMessage(MsgResult::No);
  QApplication::sendEvent(&panel->table(), &del);
  EXPECT_EQ(bugs.Count(), 2);
  ASSERT_EQ(ui.messages().size(), 1);
  // The question quotes the summary as edited above.
  EXPECT_EQ(ui.messages().first(), "Sure to delete the item 'changed' ? (This action cannot be undone)");
  EXPECT_EQ(ui.shown().first().icon, MsgIcon::Question);
  EXPECT_EQ(ui.shown().first().buttons, MsgButtons::YesNo);
  ui.answerMessage(MsgResult::Yes);
  chooseMenuEntry("DelItem");
  EXPECT_EQ(bugs.Count(), 1);
  EXPECT_EQ(shownSummaries(), QStringList({"first"}));
}

TEST_F(TrackerUiTest, ContextMenuCountsHiddenItemsAndSwitchesColumnsTrackersAndTabs) {
  cTracker& bugs = addTracker("Bugs");
  cTracker& tasks = addTracker("tasks");
  // Items 0, 1 and 2 are hidden and only item 3 shows.
  for (int i = 0; i < 4; ++i) addItem(bugs, QString::number(i)).setHidden(i < 3);
  project().noteTrackersChanged();
  EXPECT_EQ(panel->model().rowCount(), 1);

  std::unique_ptr<QMenu> menu = panel->contextMenu();
  EXPECT_EQ(menuEntry(*menu, "ShowHidden")->text(), "Show hidden items (3)");
  chooseMenuEntry("ShowHidden");
  EXPECT_EQ(panel->model().rowCount(), 4);
  menu = panel->contextMenu();
  // The count stays at 3 once hidden items are shown: it counts hidden items, not hidden rows.
  EXPECT_EQ(menuEntry(*menu, "ShowHidden")->text(), "Show hidden items (3)");
  EXPECT_TRUE(menuEntry(*menu, "ShowHidden")->isChecked());

  // Column entries are named by column number, and their data holds the column's stored bit (16
  // for Module).
  QAction* module = menuEntry(*menu, "~COL5");
  ASSERT_NE(module, nullptr);
  // Column 13 has the description bit 1024, which is set through its own switch and not offered as
  // a column.
  EXPECT_EQ(menuEntry(*menu, "~COL13"), nullptr) << "the description is not offered";
  EXPECT_EQ(module->data().toString(), "16");
  // `trigger` flips the check mark as a real menu would, so `runMenuEntry` sees the new state.
  module->trigger();  // a menu hands the entry back with its mark already flipped
  panel->runMenuEntry(*module);
  EXPECT_FALSE(bugs.ColumnVisible(16));
  EXPECT_TRUE(panel->table().isColumnHidden(kModule - 1));

  // A tracker whose name differs only in letter case is still reached.
  cTracker& tasksUpper = addTracker("TASKS");
  addItem(tasksUpper, "upper");
  // Tracker entries are keyed by exact name, so "TASKS" and "tasks" each reach their own tracker.
  chooseMenuEntry("~TRTASKS");
  EXPECT_EQ(panel->AT(), &tasksUpper);
  EXPECT_EQ(panel->tabs().tabText(panel->tabs().currentIndex()), "TASKS");
  EXPECT_EQ(shownSummaries(), QStringList({"upper"}));
  chooseMenuEntry("~TRtasks");
  EXPECT_EQ(panel->AT(), &tasks);

  // Hiding the tabs leaves the menu's tracker entries as the way to switch trackers.
  chooseMenuEntry("ShowTabs");
  EXPECT_FALSE(panel->ShowTabs());
  EXPECT_TRUE(panel->tabs().isHidden());
  menu = panel->contextMenu();
  EXPECT_NE(menu->findChild<QAction*>("~TRBugs"), nullptr);
}

TEST_F(TrackerUiTest, EmptyStateUntilTheManagerAddsATrackerAndAfterTheLastIsDeleted) {
  EXPECT_TRUE(panel->isEmptyStateShown());
  // A fixed size gives the screenshot a stable layout.
  panel->resize(600, 240);
  keepScreenshot(panel->grab().toImage(), "tracker-panel-empty.png");
  script = [](QDialog& dialog) {
    auto& manager = dynamic_cast<frmTrackerManager&>(dialog);
    EXPECT_TRUE(manager.isEmptyStateShown());
    // Steps go in this order: add a tracker, type its name, commit it, apply, then close with OK.
    manager.addTracker();
    manager.nameBox().setText("Bugs");
    manager.commitName();
    manager.apply();
    manager.accept();
  };
  chooseMenuEntry("TrackerMan");
  EXPECT_FALSE(panel->isEmptyStateShown());
  ASSERT_EQ(panel->tabs().count(), 1);
  EXPECT_EQ(panel->tabs().tabText(0), "Bugs");
  ASSERT_NE(panel->AT(), nullptr);
  EXPECT_EQ(panel->AT()->Name(), "Bugs");

  script = [](QDialog& dialog) {
    auto& manager = dynamic_cast<frmTrackerManager&>(dialog);
    manager.deleteTracker();
    manager.apply();
    manager.accept();
  };
  // The manager is opened directly rather than through the menu; both paths must refresh the
  // panel.
  panel->openTrackerManager();
  EXPECT_TRUE(panel->isEmptyStateShown());
  EXPECT_EQ(panel->AT(), nullptr);
  EXPECT_EQ(project().colTrackers.Count(), 0);
}

TEST_F(TrackerUiTest, RenamingInTheManagerKeepsTheSelectedTabAndClosingTheProjectEmptiesThePanel) {
  addTracker("Bugs");
  cTracker& tasks = addTracker("Tasks");
  for (int i = 0; i < 3; ++i) addItem(tasks, QString("task %1").arg(i));
  // Tab 1 is Tasks, which the manager must open on.
  panel->tabs().setCurrentIndex(1);
  script = [](QDialog& dialog) {
    auto& manager = dynamic_cast<frmTrackerManager&>(dialog);
    EXPECT_EQ(manager.nameBox().text(), "Tasks") << "opens on the active tracker";
    manager.nameBox().setText("Jobs");
    manager.commitName();
    manager.apply();
    manager.accept();
  };
  panel->openTrackerManager();
  ASSERT_NE(panel->AT(), nullptr);
  EXPECT_EQ(panel->AT()->Name(), "Jobs");
  // After the rename the same tab is still current and shows the same three items.
  EXPECT_EQ(panel->tabs().currentIndex(), 1);
  EXPECT_EQ(panel->model().rowCount(), 3);

  // Taking the project away leaves the panel with no tracker, no rows and no tabs.
  model.takeProject();
  EXPECT_EQ(panel->AT(), nullptr);
  EXPECT_EQ(panel->model().rowCount(), 0);
  EXPECT_EQ(panel->tabs().count(), 0);
}

TEST_F(TrackerUiTest, AutoExpandMakesOnlyTheSelectedRowTall) {
  cTracker& bugs = addTracker("Bugs");
  // Collection order makes row n the item named n.
  bugs.setSortColumn(0);
  bugs.setAutoExpandSelItems(true);
  // Every row has a description, so only selection decides which row is tall.
  for (int i = 0; i < 3; ++i) addItem(bugs, QString::number(i)).setDetailedDesc("a description");
  // The descriptions were set after `addItem`'s notifications, so the panel is told again.
  project().noteTrackersChanged();
  QTableView& table = panel->table();
  const int lineHeight = table.verticalHeader()->defaultSectionSize();
  auto tallRows = [&] {
    QList<int> tall;
    for (int row = 0; row < 3; ++row)
      if (table.rowHeight(row) > lineHeight) tall << row;
    return tall;
  };
  // Turning auto-expand on also sets the description bit, yet with nothing selected no row is
  // tall.
  EXPECT_EQ(tallRows(), QList<int>());
  panel->selectRow(1);
  EXPECT_EQ(tallRows(), QList<int>({1}));
  panel->selectRow(2);
  EXPECT_EQ(tallRows(), QList<int>({2}));
  project().noteTrackersChanged();  // a refill keeps the selected row, and its height
  EXPECT_EQ(tallRows(), QList<int>({2}));
}

// The IDE builds the panel when it first shows, over a project that may
// have trackers already, and keeps it while projects close and open.
TEST_F(TrackerUiTest, TheTabBarShowsForAPanelBuiltOverAnOpenProjectAndAfterAReopen) {
  addTracker("Bugs");
  addTracker("Tasks");
  // A second panel is built after the trackers exist, unlike the fixture's panel, which is built
  // before them.
  frmTodoList built(model, ui);
  built.resize(600, 300);
  built.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(built.tabs().count(), 2);
  EXPECT_TRUE(built.tabs().isVisible());
  // The tab bar must have real height even though no tracker has items.
  EXPECT_GT(built.tabs().height(), 10) << "before the first item";

  built.hide();
  // Closing and reopening happens while the panel is hidden, before it is shown again.
  model.takeProject();
  auto reopened = std::make_unique<cProject>(ui);
  reopened->colTrackers.AddWithDefaults("Bugs");
  model.setProject(std::move(reopened));
  built.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(built.tabs().count(), 1);
  EXPECT_TRUE(built.tabs().isVisible());
  EXPECT_GT(built.tabs().height(), 10) << "after the project was opened again";
}
