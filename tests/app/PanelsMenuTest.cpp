/*
 * Tests the View > Panels submenu. It lists one item per dock panel, with object name "panel:"
 * plus the panel key, and a check that follows the panel's visibility. It also tests the Reset
 * Panel Layout command. restart writes the dock layout to the settings file and rebuilds the
 * fixture, so a closed or reopened panel can be checked across starts.
 */
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>

#include "IdeFixture.h"
#include "app/CommandKeys.h"
#include "app/DockingHost.h"
#include "app/MainMenu.h"
#include "base/ProgramFolder.h"

namespace {

class PanelsMenuTest : public IdeFixture {
 protected:
  // Null when the submenu is absent or has no item with that object name.
  QAction* panelItem(const QString& key) {
    QMenu* panels = window->menu().submenu(cmd::mnuViewPanels);
    return panels ? panels->findChild<QAction*>("panel:" + key) : nullptr;
  }
  QDockWidget* dock(const QString& key) { return window->docking().panel(key); }
  // The window is closed and opened again on the same settings.
  void restart() {
    // The layout is written before TearDown because the rebuilt window reads it back from the same
    // settings file.
    window->docking().writeLayout(programfolder::settingsFile("Config.ini"));
    TearDown();
    SetUp();
    // Lets the new window apply the restored layout before the checks.
    QCoreApplication::processEvents();
  }
};

TEST_F(PanelsMenuTest, EveryPanelIsListedWithItsStateAndTheUsualShortcuts) {
  QStringList titles;
  // Separators are recorded as "-", so the expected list shows where the reset item is set apart.
  for (QAction* item : window->menu().submenu(cmd::mnuViewPanels)->actions())
    titles << (item->isSeparator() ? "-" : item->text());
  EXPECT_EQ(titles, QStringList({"Compile", "Program inspector", "Debug", "Errors", "Properties", "Vesko Tracker",
                                 "Project Browser", "Search", "-", "Reset Panel Layout"}));
  EXPECT_EQ(panelItem("fOutput")->shortcut(), QKeySequence("Alt+1"));
  EXPECT_EQ(panelItem("fDebug")->shortcut(), QKeySequence("Alt+2"));
  EXPECT_EQ(panelItem("fTree")->shortcut(), QKeySequence("Alt+3"));
  EXPECT_TRUE(panelItem("fOutput")->isChecked());
  // Closing the dock directly, not through the menu, must still clear the check.
  dock("fOutput")->close();
  EXPECT_FALSE(panelItem("fOutput")->isChecked());
}

// Every panel of the bottom side closed with its button: the side starts
// collapsed, and the menu brings a panel back, also after the next start.
TEST_F(PanelsMenuTest, AClosedPanelComesBackFromTheMenuAfterARestart) {
  // With all five bottom panels closed, that side is empty, and the restart must keep fOutput
  // hidden.
  for (const char* key : {"fOutput", "fDebug", "fErrors", "fTodoList", "fSearch"}) dock(key)->close();
  restart();
  EXPECT_TRUE(dock("fOutput")->isHidden());
  EXPECT_FALSE(panelItem("fOutput")->isChecked());

  panelItem("fOutput")->trigger();
  EXPECT_TRUE(DockingHost::isOnScreen(*dock("fOutput")));
  EXPECT_TRUE(panelItem("fOutput")->isChecked());
  restart();
  EXPECT_TRUE(DockingHost::isOnScreen(*dock("fOutput")));

  // A panel behind another tab comes to the front; one in front hides.
  panelItem("fDebug")->trigger();
  EXPECT_TRUE(DockingHost::isOnScreen(*dock("fDebug")));
  panelItem("fDebug")->trigger();
  EXPECT_TRUE(dock("fDebug")->isHidden());
}

TEST_F(PanelsMenuTest, ResetPanelLayoutPutsEveryPanelBackAndShowsIt) {
  // Moves fOutput to the left, closes two panels and floats Form6, so the reset has to undo each
  // kind of change.
  window->addDockWidget(Qt::LeftDockWidgetArea, dock("fOutput"));
  dock("fTree")->close();
  dock("fProperties")->close();
  dock("Form6")->setFloating(true);
  window->runCommand(cmd::mnuViewResetPanels);
  EXPECT_EQ(window->dockWidgetArea(dock("fOutput")), Qt::BottomDockWidgetArea);
  EXPECT_FALSE(dock("Form6")->isFloating());
  // Prints the object name on failure to tell which panel stayed hidden.
  for (QDockWidget* panel : window->docking().panels()) EXPECT_FALSE(panel->isHidden()) << panel->objectName().toStdString();
  EXPECT_TRUE(DockingHost::isOnScreen(*dock("fTree")));
  EXPECT_TRUE(DockingHost::isOnScreen(*dock("fOutput")));
}

}  // namespace
