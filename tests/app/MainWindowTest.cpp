#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <algorithm>
#include <cstdlib>

#include "app/AppContext.h"
#include "app/CommandKeys.h"
#include "app/MainImageList.h"
#include "app/MainMenu.h"
#include "app/ToolbarDefinition.h"
#include "app/frmMain.h"
#include "base/ui/BuiltInPicture.h"
#include "base/ui/DeferredIcon.h"
#include "app/MenuDefinition.h"
#include "app/ToolbarDefinition.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  TempProgramFolder folder;
  ScriptedUserInterface ui;
  AppContext app{ui};
};

TEST_F(MainWindowTest, CaptionAndMinimumSize) {
  frmMain window(app);
  window.load({});
  EXPECT_EQ(window.windowTitle(), "Corvane 2.10");
  EXPECT_EQ(window.minimumSize(), QSize(320, 240));
}

TEST_F(MainWindowTest, EveryMenuItemHasItsCaptionShortcutParentAndImage) {
  frmMain window(app);
  window.load({});
  MainMenu& menu = window.menu();
  int checked = 0;
  for (const MenuItemDef& item : mainMenuDefinition()) {
    if (item.key.isEmpty()) continue;
    QAction* action = menu.action(item.key);
    ASSERT_NE(action, nullptr) << item.key.toStdString();
    EXPECT_EQ(action->objectName(), item.key);
    EXPECT_EQ(action->text(), item.caption) << item.key.toStdString();
    EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut)) << item.key.toStdString();
    EXPECT_EQ(menu.parentKey(item.key), item.parentKey) << item.key.toStdString();
    EXPECT_EQ(action->icon().isNull(), item.image < 0) << item.key.toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 50);
  const QStringList topLevel = {"&File", "&Edit", "&Search", "&View", "&Project", "&Run", "P&lugins", "&Help"};
  QStringList shown;
  for (QAction* a : window.menuBar()->actions()) shown << a->text();
  EXPECT_EQ(shown, topLevel);
  // The bookmarks submenu has no key but holds its four items.
  EXPECT_EQ(menu.action("mnuBookmarkToggle")->parentWidget()->objectName(), "#bookmarks");
}

// Two actions of one window on one key: Qt runs neither.
TEST_F(MainWindowTest, NoTwoWindowShortcutsShareAKey) {
  frmMain window(app);
  window.load({});
  QMap<QString, QStringList> owners;
  for (const QAction* action : window.findChildren<QAction*>()) {
    if (action->shortcutContext() == Qt::WidgetShortcut) continue;
    for (const QKeySequence& key : action->shortcuts())
      owners[key.toString()] << (action->objectName().isEmpty() ? action->text() : action->objectName());
  }
  for (auto it = owners.begin(); it != owners.end(); ++it)
    EXPECT_EQ(it.value().size(), 1) << it.key().toStdString() << ": " << it.value().join(", ").toStdString();
  for (const char* key : {"Ctrl+O", "Ctrl+F", "Ctrl+H", "Ctrl+G", "Ctrl+W", "Ctrl+Shift+S", "Shift+F5", "Alt+1"})
    EXPECT_TRUE(owners.contains(key)) << key;
}

TEST_F(MainWindowTest, ProjectCommandsAreOffAtAFreshStartWithoutAProject) {
  frmMain window(app);
  window.load({});
  for (const QString& key : projectCommandKeys()) EXPECT_FALSE(window.menu().action(key)->isEnabled()) << key.toStdString();
}

TEST_F(MainWindowTest, SeparatorsStandWhereTheTableHasThem) {
  frmMain window(app);
  window.load({});
  QStringList file;
  for (QAction* a : window.menu().submenu("mnuFile")->actions()) file << (a->isSeparator() ? "-" : a->objectName());
  EXPECT_EQ(file, QStringList({"mnuFileNew", "mnuFileOpen", "mnuFileClose", "mnuFileCloseAll", "-", "mnuFileSave",
                               "mnuFileSaveAs", "mnuFileSaveAll", "-", "mnuFileRecentFiles",
                               "mnuFileRecentProjects", "-", "mnuFileExit"}));
}

TEST_F(MainWindowTest, TheSevenProjectCommandsToggleTogether) {
  frmMain window(app);
  window.load({});
  for (bool enabled : {false, true}) {
    window.EnableProjectMenus(enabled);
    for (const MenuItemDef& item : mainMenuDefinition()) {
      if (item.key.isEmpty() || item.parentKey.isEmpty()) continue;
      const bool isProjectCommand = projectCommandKeys().contains(item.key);
      // Stop waits for a compiler or a game to run.
      const bool alwaysOn = item.key != "mnuExecuteStop";
      EXPECT_EQ(window.menu().action(item.key)->isEnabled(), isProjectCommand ? enabled : alwaysOn)
          << item.key.toStdString();
    }
  }
  EXPECT_EQ(projectCommandKeys().size(), 7);
}

// Every menu item runs a registered command, and no command is registered
// under a key that no menu item or toolbar button has.
TEST_F(MainWindowTest, MenuItemsAndRegisteredCommandsMatch) {
  frmMain window(app);
  window.load({});
  QSet<QString> menuCommands;
  for (const MenuItemDef& item : mainMenuDefinition()) {
    if (item.key.isEmpty() || window.menu().submenu(item.key)) continue;
    const QString key = item.key.toLower();
    menuCommands.insert(key);
    EXPECT_TRUE(window.commands().has(key)) << item.key.toStdString() << ": no command";
  }
  QSet<QString> toolbarCommands;
  for (const ToolbarDef& toolbar : toolbarDefinitions())
    for (const ToolbarButtonDef& button : toolbar.buttons) toolbarCommands.insert(button.command.toLower());
  for (const QString& key : window.commands().keys())
    EXPECT_TRUE(menuCommands.contains(key) || toolbarCommands.contains(key))
        << key.toStdString() << ": registered without a menu item or toolbar button";
}

TEST_F(MainWindowTest, UnwiredAndUnknownKeysDoNothing) {
  frmMain window(app);
  window.load({});
  window.show();
  window.runCommand("mnuFileCloseAll");
  window.runCommand("mnuNoSuchCommand");
  window.menu().action("mnuProjectDevList")->trigger();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(ui.shown().isEmpty());
  window.menu().action("mnuFileExit")->trigger();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, PositionIsSavedOnCloseAndRestoredOnLoad) {
  {
    frmMain window(app);
    window.load({});
    window.show();
    window.move(40, 50);
    window.resize(500, 400);
    window.close();
  }
  const QByteArray saved = folder.read("position.ini");
  EXPECT_TRUE(saved.startsWith("[frmMain]\r\nMaximised=0\r\nLeft=600\r\nTop=750\r\nWidth=7500\r\nHeight=6000\r\n"))
      << saved.toStdString();
  frmMain again(app);
  again.resize(400, 300);  // a design size that fits the test screen
  again.load({});
  EXPECT_EQ(again.pos(), QPoint(40, 50));
  EXPECT_EQ(again.size(), QSize(500, 400));
}

TEST(MainImageList, HasTwentyNineImages) {
  for (int i = 0; i < mainimagelist::kCount; ++i) {
    EXPECT_FALSE(mainimagelist::icon(i).isNull()) << i;
    EXPECT_FALSE(mainimagelist::icon(i).pixmap(16).isNull()) << i;  // drawn when first needed
  }
  EXPECT_TRUE(mainimagelist::icon(29).isNull());
}

QImage drawing(int index, int size) {
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(index, 2, 10, QLatin1Char('0')))
      .pixmap(QSize(size, size))
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one colour channel between two images; images
// of different sizes (a missing one too) differ entirely.
int worstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 255;
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return worst;
}

// Until the main window has painted, the theme is not read: every image
// must still be drawn, from its built-in copy.
TEST(MainImageList, AllImagesAreDrawnBeforeTheThemeIsRead) {
  deferredicon::holdThemeLookups();
  for (int i = 0; i < mainimagelist::kCount; ++i) {
    const QImage shown = mainimagelist::icon(i).pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_LE(worstDifference(shown, drawing(i, 16)), 32) << i;
  }
  deferredicon::releaseThemeLookups();
}

// The strips hold the SVG drawings drawn at 16 and 32 px: after a drawing
// changes, the strips must be drawn again.
TEST(MainImageList, StripCopiesMatchTheirDrawings) {
  mainimagelist::icon(0);  // registers the built-in images
  for (int size : {16, 32}) {
    const QImage strip =
        readBuiltInPicture(QStringLiteral(":/icons/images%1.pam").arg(size)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(strip.size(), QSize(size * mainimagelist::kCount, size));
    for (int i = 0; i < mainimagelist::kCount; ++i)
      EXPECT_LE(worstDifference(strip.copy(i * size, 0, size, size), drawing(i, size)), 32) << i << " at " << size;
  }
  // Images the theme never replaces show their own drawing, cut at the right place.
  for (int i : {9, 16, 24, 25, 26}) {
    const QImage shown = mainimagelist::icon(i).pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(16, 16)) << i;
    EXPECT_LE(worstDifference(shown, drawing(i, 16)), 32) << i;
  }
  EXPECT_EQ(mainimagelist::programIcon().pixmap(QSize(64, 64)).size(), QSize(64, 64));
}

// The splash picture is its SVG drawing, ready drawn: after the drawing
// changes, it must be drawn again (at 420 x 200, into a binary PPM).
TEST(SplashPicture, PpmCopyMatchesItsDrawing) {
  QImageReader drawing(QStringLiteral(":/images/splash.svg"));
  drawing.setScaledSize(QSize(420, 200));
  const QImage drawn = drawing.read().convertToFormat(QImage::Format_ARGB32);
  const QImage copy = readBuiltInPicture(QStringLiteral(":/images/splash.ppm")).convertToFormat(QImage::Format_ARGB32);
  EXPECT_LE(worstDifference(copy, drawn), 32);
}

}  // namespace
