#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/IdeToolchainHost.h"
#include "app/MainMenu.h"
#include "app/MainStatusBar.h"
#include "app/MainToolbars.h"
#include "editor/TextDocument.h"
#include "IdeFixture.h"
#include "support/Screenshot.h"
#include "support/WaitUntil.h"

namespace {

using ToolbarsTest = IdeFixture;

QStringList buttonKeys(QToolBar* bar) {
  QStringList keys;
  for (QAction* action : bar->actions()) keys << (action->isSeparator() ? "-" : action->objectName());
  return keys;
}

TEST_F(ToolbarsTest, BandsStandInOrderWithTheirButtons) {
  QStringList bands;
  for (QToolBar* bar : window->findChildren<QToolBar*>())
    if (window->toolBarArea(bar) == Qt::TopToolBarArea) bands << bar->objectName();
  EXPECT_EQ(bands, QStringList({"MainBar", "MapBar", "EditBar"}));
  MainToolbars& toolbars = window->toolbars();
  EXPECT_EQ(buttonKeys(toolbars.toolbar("tbrMain")),
            QStringList({"New", "Open", "Save", "-", "Cut", "Copy", "Paste", "-", "Run", "RunThis", "Stop", "-",
                         "Preferences"}));
  EXPECT_EQ(buttonKeys(toolbars.toolbar("tbrMap")), QStringList({"ZoomIn", "ZoomOut", "TransOpaque", "Properties"}));
  EXPECT_EQ(buttonKeys(toolbars.toolbar("tbrEdit")), QStringList({"BMToogle", "BMNext", "BMPrev", "BMClear"}));
  EXPECT_EQ(toolbars.toolbar("mapbar"), toolbars.toolbar("TBRMAP"));
  EXPECT_EQ(toolbars.button("tbrMain", "run")->toolTip(), "Compile and Run");
  EXPECT_EQ(toolbars.button("tbrEdit", "BMToogle")->toolTip(), "Toogle bookmark");
}

// Each button runs its command key through the window's one dispatch.
TEST_F(ToolbarsTest, EveryButtonRunsItsCommandKey) {
  struct Case { const char* toolbar; const char* button; const char* command; };
  const Case cases[] = {
      {"tbrMain", "New", "mnuFileNewSource"},      {"tbrMain", "Open", "mnuFileOpenSource"},
      {"tbrMain", "Save", "mnuFileSave"},          {"tbrMain", "Cut", "mnuEditCut"},
      {"tbrMain", "Copy", "mnuEditCopy"},          {"tbrMain", "Paste", "mnuEditPaste"},
      {"tbrMain", "Run", "mnuExecuteRun"},         {"tbrMain", "RunThis", "mnuExecuteRunThis"},
      {"tbrMain", "Stop", "mnuExecuteStop"},       {"tbrMain", "Preferences", "mnuEditPreferences"},
      {"tbrEdit", "BMToogle", "mnuBookmarkToggle"}, {"tbrEdit", "BMNext", "mnuBookmarkNext"},
      {"tbrEdit", "BMPrev", "mnuBookmarckPrev"},   {"tbrEdit", "BMClear", "mnuBookmarkDel"},
      {"tbrMap", "ZoomIn", "mZoomIn"},             {"tbrMap", "ZoomOut", "mZoomOut"},
      {"tbrMap", "TransOpaque", "mTransOpaque"},
  };
  QStringList ran;
  for (const Case& c : cases) window->commands().add(c.command, [&ran, key = QString(c.command)] { ran << key; });
  for (const Case& c : cases) {
    ran.clear();
    QAction* action = window->toolbars().button(c.toolbar, c.button);
    ASSERT_NE(action, nullptr) << c.button;
    action->setEnabled(true);  // Stop waits for something to stop
    action->trigger();
    EXPECT_EQ(ran, QStringList(c.command)) << c.button;
  }
  // The map's "Properties" has nothing behind it yet, and says so by being unavailable.
  EXPECT_FALSE(window->toolbars().button("tbrMap", "Properties")->isEnabled());
}

// While the compiler runs, the Run buttons are unavailable like their menu
// items, and Stop is there.
TEST_F(ToolbarsTest, RunButtonsFollowTheCompiler) {
  EXPECT_FALSE(window->toolbars().button("tbrMain", "Stop")->isEnabled());
  for (const bool busy : {true, false}) {
    window->toolchain().setCompilerBusy(busy);
    for (const char* key : {"Run", "RunThis"})
      EXPECT_EQ(window->toolbars().button("tbrMain", key)->isEnabled(), !busy) << key;
    EXPECT_EQ(window->toolbars().button("tbrMain", "Stop")->isEnabled(), busy);
    EXPECT_TRUE(window->toolbars().button("tbrMain", "Save")->isEnabled());
  }
}

TEST_F(ToolbarsTest, NewAndOpenArrowsShowTheFileSubmenus) {
  MainToolbars& toolbars = window->toolbars();
  QToolButton* newButton = toolbars.buttonWidget("tbrMain", "New");
  QToolButton* openButton = toolbars.buttonWidget("tbrMain", "Open");
  EXPECT_EQ(newButton->popupMode(), QToolButton::MenuButtonPopup);
  EXPECT_EQ(newButton->menu(), window->menu().submenu("mnuFileNew"));
  EXPECT_EQ(openButton->menu(), window->menu().submenu("mnuFileOpen"));
  EXPECT_EQ(toolbars.buttonWidget("tbrMain", "Save")->menu(), nullptr);
  // The File menu still holds its submenus after lending them to the arrows.
  EXPECT_EQ(window->menu().action("mnuFileNew")->menu(), window->menu().submenu("mnuFileNew"));
  // The arrow pops the list up just below its button.
  QWidget* popup = nullptr;
  QPoint popupAt;
  QTimer::singleShot(0, [&] {
    waitUntil([&] { return (popup = QApplication::activePopupWidget()) != nullptr; });
    if (!popup) return;
    popupAt = popup->pos();
    keepScreenshot(popup->grab().toImage(), "toolbar-open-arrow.png");
    popup->close();
  });
  openButton->showMenu();
  ASSERT_EQ(popup, window->menu().submenu("mnuFileOpen"));
  EXPECT_EQ(popupAt.y(), openButton->mapToGlobal(QPoint(0, openButton->height())).y());  // x is kept on the screen
  // An item chosen from the arrow's list runs through the same dispatch.
  QAction* newSource = nullptr;
  for (QAction* a : newButton->menu()->actions())
    if (a->objectName() == "mnuFileNewSource") newSource = a;
  ASSERT_NE(newSource, nullptr);
  newSource->trigger();
  EXPECT_EQ(captions(), QStringList({"Source 1"}));
}

TEST_F(ToolbarsTest, BookmarkButtonsActOnTheActiveSourceOnly) {
  window->toolbars().button("tbrEdit", "BMToogle")->trigger();  // nothing open: nothing happens
  frmDoc* doc = open(writeFile("a.prg", "PROGRAM a;\nBEGIN\nEND\n"));
  doc->Cs()->setCursorPosition(1, 0);
  window->toolbars().button("tbrEdit", "BMToogle")->trigger();
  EXPECT_TRUE(doc->Cs()->hasBookmark(1));
  doc->Cs()->setCursorPosition(2, 0);
  window->toolbars().button("tbrEdit", "BMPrev")->trigger();
  int line = -1, index = -1;
  doc->Cs()->getCursorPosition(&line, &index);
  EXPECT_EQ(line, 1);
  window->toolbars().button("tbrEdit", "BMClear")->trigger();
  EXPECT_FALSE(doc->Cs()->hasBookmark(1));
}

// Buttons that do not fit go behind the band's chevron, which shows them all.
TEST_F(ToolbarsTest, ButtonsThatDoNotFitAreReachedThroughTheChevron) {
  window->setMinimumSize(0, 0);
  window->resize(frmMain::kMinTrackWidth, 300);
  QToolBar* bar = window->toolbars().toolbar("MainBar");
  QCoreApplication::processEvents();
  auto* chevron = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
  ASSERT_NE(chevron, nullptr);
  QToolButton* preferences = window->toolbars().buttonWidget("tbrMain", "Preferences");
  ASSERT_TRUE(chevron->isVisible());
  EXPECT_FALSE(preferences->isVisible());
  chevron->click();
  EXPECT_TRUE(waitUntil([&] { return preferences->isVisible(); }));
  QStringList hidden;
  for (QAction* action : bar->actions())
    if (!action->isSeparator() && !bar->widgetForAction(action)->isVisible()) hidden << action->objectName();
  EXPECT_EQ(hidden, QStringList());
}

TEST_F(ToolbarsTest, BackgroundPictureIsDrawnWhenItExistsAndSkippedWhenMissing) {
  for (const bool present : {false, true}) {
    if (present) folder.copyShipped({"resources/backrebar.bmp"});
    app.settings.BitmapBacks = true;
    frmMain other(app);
    other.load({});
    QToolBar* bar = other.toolbars().toolbar("MainBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->actions().size(), 13);
    other.show();
    QCoreApplication::processEvents();
    // The picture's grain shows along a row of the band's free end; a plain band is one colour.
    const QImage band = other.toolbars().toolbar("EditBar")->grab().toImage();  // the last band fills the row
    QSet<QRgb> colours;
    for (int x = band.width() - 40; x < band.width() - 4; ++x) colours.insert(band.pixel(x, band.height() / 2));
    EXPECT_EQ(colours.size() > 3, present) << colours.size();
    if (present) keepScreenshot(other.grab(QRect(0, 0, 600, 60)).toImage(), "toolbar-background.png");
  }
}

// Panel 1 shows what the program says; panels 2 to 5 follow the active source.
// The XP look (toolbar style 2) has flat buttons; style 0 the classic raised ones.
TEST_F(ToolbarsTest, ToolbarStyleChoosesFlatOrRaisedButtons) {
  for (const int style : {0, 2}) {
    app.settings.toolbarStyle = style;
    frmMain other(app);
    other.load({});
    for (const char* key : {"New", "Save", "Preferences"})
      EXPECT_EQ(other.toolbars().buttonWidget("tbrMain", key)->autoRaise(), style == 2) << key;
  }
}

TEST_F(ToolbarsTest, StatusPanelsShowTheActiveSource) {
  MainStatusBar& status = window->statusPanels();
  auto panels = [&] {
    QStringList texts;
    for (int i = 1; i <= MainStatusBar::kPanelCount; ++i) texts << status.panelText(i);
    return texts;
  };
  EXPECT_EQ(panels(), QStringList({"", "", "", "", ""}));
  // Opening a source scans it, and the scan writes panel 1 itself: the text is set after it.
  frmDoc* dos = open(writeFile("dos.prg", "PROGRAM a;\r\n\tx = 1;\r\n"));
  status.setText("Collecting info about the project");
  EXPECT_EQ(panels(), QStringList({"Collecting info about the project", "Ln 1, Col 1", "INS", "Windows-1252", "CRLF"}));
  dos->Cs()->setCursorPosition(1, 2);  // after the tab and "x": the column counts the tab's width
  const QString expected = "Ln 2, Col " + QString::number(dos->Cs()->tabWidth() + 2);
  EXPECT_TRUE(waitUntil([&] { return status.panelText(2) == expected; })) << status.panelText(2).toStdString();
  dos->Cs()->setOverwriteMode(true);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Insert, Qt::NoModifier);
  QCoreApplication::sendEvent(dos->Cs(), &release);
  EXPECT_EQ(status.panelText(3), "OVR");
  open(writeFile("utf.prg", "// \xc3\xa9t\xc3\xa9\n"));
  EXPECT_EQ(panels().mid(1), QStringList({"Ln 1, Col 1", "INS", "UTF-8", "LF"}));
  status.setText("Collecting info about the project");
  window->runCommand("mnuFileCloseAll");
  EXPECT_EQ(panels(), QStringList({"Collecting info about the project", "", "", "", ""}));
  status.setText("");
  EXPECT_EQ(status.panelText(1), "");
}

TEST_F(ToolbarsTest, MainWindowLooksTidy) {
  frmDoc* doc = open(writeFile("game.prg", "PROGRAM game;\r\nBEGIN\r\n  LOOP\r\n    FRAME;\r\n  END\r\nEND\r\n"));
  doc->Cs()->setCursorPosition(3, 4);
  window->resize(960, 600);
  QCoreApplication::processEvents();
  const QImage picture = window->grab().toImage();
  keepScreenshot(picture, "main-window-toolbars.png");
  // The status bar sits at the bottom and the toolbars right under the menu.
  EXPECT_GT(window->statusBar()->geometry().top(), picture.height() - 40);
  EXPECT_LT(window->toolbars().toolbar("MainBar")->geometry().top(), 40);
}

}  // namespace
