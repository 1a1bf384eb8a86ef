/*
 * Checks closing the main window: whether the save dialog appears, each of its choices, and the
 * panel layout written to the config files and read back by a new window. A runner set on the
 * window replaces the modal save dialog, so a test can read its list, untick entries and return a
 * choice. Layout tests write Config.ini by hand, build a second frmMain over the same app, and
 * check dock areas, visibility, sizes and captions; the last test closes and restarts twice and
 * compares the files written.
 */
#include <QDockWidget>
#include <QListWidget>

#include "app/DockingHost.h"
#include "app/PanelLayout.h"
#include "base/cInifile.h"
#include "IdeFixture.h"

namespace {

using ShutdownTest = IdeFixture;

TEST_F(ShutdownTest, NoModifiedDocumentsMeansNoDialog) {
  open(writeFile("a.prg", "a"));
  bool asked = false;
  // The runner only records that it was called; returning Cancel would make close fail, which the
  // test would catch.
  window->setSaveDialogRunner([&](FrmSave&) {
    asked = true;
    return FrmSave::Choice::Cancel;
  });
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(asked);
}

TEST_F(ShutdownTest, SaveSelectedSavesTheTickedAndDropsTheRest) {
  const QString a = writeFile("a.prg", "a");
  const QString b = writeFile("b.prg", "b");
  // Typing goes in at the start of the text, so the saved file reads "1a".
  type(open(a), "1");
  type(open(b), "2");
  QStringList listed;
  window->setSaveDialogRunner([&](FrmSave& dialog) {
    for (int i = 0; i < dialog.list()->count(); ++i) listed << dialog.list()->item(i)->text();
    // Entries follow the order the documents were opened, so item 1 is b.
    dialog.list()->item(1)->setCheckState(Qt::Unchecked);
    return FrmSave::Choice::SaveSelected;
  });
  EXPECT_TRUE(window->close());
  EXPECT_EQ(listed, QStringList({a, b}));
  EXPECT_EQ(readBytes(a), "1a");
  EXPECT_EQ(readBytes(b), "b");
}

TEST_F(ShutdownTest, CancelKeepsTheProgramOpenButLayoutIsWritten) {
  type(open(writeFile("a.prg", "a")), "1");
  window->setSaveDialogRunner([](FrmSave&) { return FrmSave::Choice::Cancel; });
  EXPECT_FALSE(window->close());
  EXPECT_FALSE(window->CancelUnload);
  EXPECT_EQ(workspace().documents().size(), 1);
  // Position and panel layout are written even though close was refused.
  EXPECT_TRUE(folder.read("position.ini").startsWith("[frmMain]"));
  EXPECT_TRUE(folder.read("Config.ini").contains("[fOutput]\r\ndockedSatate=1\r\nalign=2\r\nstyle=56\r\npercent="));
}

TEST_F(ShutdownTest, AFailedSaveKeepsTheProgramOpen) {
  // The new document has no file, so saving it needs a save-as dialog.
  window->runCommand("mnuFileNewSource");
  type(workspace().activeSource(), "unsaved work");
  window->setSaveDialogRunner([](FrmSave&) { return FrmSave::Choice::SaveSelected; });
  EXPECT_FALSE(window->close());  // the save dialog of the untitled text is cancelled
  EXPECT_EQ(workspace().activeSource()->Cs()->wholeText(), "unsaved work");
}

TEST_F(ShutdownTest, CloseAllDropsChangesWithoutAsking) {
  const QString a = writeFile("a.prg", "a");
  type(open(a), "1");
  window->setSaveDialogRunner([](FrmSave&) { return FrmSave::Choice::CloseAll; });
  EXPECT_TRUE(window->close());
  EXPECT_EQ(readBytes(a), "a");
  // CloseAll drops the changes without showing any further message.
  EXPECT_TRUE(ui.shown().isEmpty());
}

TEST_F(ShutdownTest, PanelLayoutIsReadBack) {
  // fTree's expanded False hides it; fDebug's unreadable align value still leaves it in the bottom
  // area; Form6's align 4 puts it on the right.
  folder.write("Config.ini", "[fTree]\r\nexpanded=False\r\n[fDebug]\r\nalign=x\r\n[Form6]\r\nalign=4\r\n");
  frmMain second(app);
  second.load({});
  second.show();
  EXPECT_TRUE(second.docking().panel("fTree")->isHidden());
  // fOutput has no section, so it starts from its defaults and is shown.
  EXPECT_FALSE(second.docking().panel("fOutput")->isHidden());
  EXPECT_EQ(second.dockWidgetArea(second.docking().panel("fDebug")), Qt::BottomDockWidgetArea);
  EXPECT_EQ(second.dockWidgetArea(second.docking().panel("Form6")), Qt::RightDockWidgetArea);
  EXPECT_EQ(second.docking().currentSettings("fTree").expanded, false);
  // With no fProperties section, its style is its default of 38.
  EXPECT_EQ(second.docking().currentSettings("fProperties").style, 38);
  QStringList captions;
  for (const char* key : {"fOutput", "fTree", "fDebug", "fErrors", "fProperties", "fTodoList", "Form6"})
    captions << second.docking().panel(key)->windowTitle();
  EXPECT_EQ(captions, QStringList({"Compile", "Program inspector", "Debug", "Errors", "Properties", "Vesko Tracker",
                                   "Project Browser"}));
}

// The size of each side's panels as percentages of the window.
struct Sizes {
  // bottom comes from fOutput and right from fTree, as set in dockSizes.
  int bottom, right;
  // Taken from Form6's expanded flag.
  bool leftShown;
};

// Reads the settings the dock host holds now, which may differ from the file.
Sizes dockSizes(frmMain& window) {
  const DockingHost& docks = window.docking();
  return {docks.currentSettings("fOutput").percent, docks.currentSettings("fTree").percent,
          docks.currentSettings("Form6").expanded};
}

TEST_F(ShutdownTest, PanelSizesComeBackAsWrittenForEveryTabOfAGroup) {
  // The hidden tabs of the bottom group were written with other sizes.
  folder.write("Config.ini",
               "[fOutput]\r\npercent=53\r\n[fDebug]\r\npercent=20\r\n[fErrors]\r\npercent=12\r\n"
               "[fTree]\r\npercent=35\r\n[fProperties]\r\npercent=10\r\n[Form6]\r\nexpanded=False\r\n");
  // Holds the file written by the previous run, for comparison in the second run.
  QByteArray written;
  for (int run = 0; run < 2; ++run) {
    frmMain second(app);
    second.load({});
    // Resized before show, so the first layout is made at a known window size.
    second.resize(1000, 800);
    second.show();
    QCoreApplication::processEvents();
    const Sizes sizes = dockSizes(second);
    EXPECT_EQ(sizes.bottom, 53) << run;
    EXPECT_EQ(sizes.right, 35) << run;
    EXPECT_FALSE(sizes.leftShown) << run;
    EXPECT_TRUE(second.docking().panel("Form6")->isHidden());
    // 53 % of 800 pixels, less the strip of tabs under the panel.
    EXPECT_NEAR(second.docking().panel("fOutput")->height(), 424 - 24, 12) << run;
    // 35 % of 1000 pixels is 350.
    EXPECT_NEAR(second.docking().panel("fTree")->width(), 350, 8) << run;
    // A window restored maximised gets its final size after it is shown.
    second.resize(1200, 900);
    QCoreApplication::processEvents();
    // After the resize, the sizes are still reported as the same percentages.
    EXPECT_EQ(dockSizes(second).bottom, 53) << run;
    EXPECT_EQ(dockSizes(second).right, 35) << run;
    EXPECT_TRUE(second.close());
    // Every panel of a group writes the group's size, and the next start reads it back.
    cInifile config;
    config.setPath(folder.file("Config.ini"));
    for (const char* key : {"fOutput", "fDebug", "fErrors", "fTodoList", "fTree", "fProperties", "Form6"}) {
      const PanelDefinition& def =
          *std::find_if(panelDefinitions().begin(), panelDefinitions().end(), [&](auto& d) { return d.key == key; });
      const PanelSettings read = readPanelSettings(config, def);
      // Panels whose default align is 2 read fOutput's 53, those with 4 read fTree's 35, and any
      // other panel reads 30.
      EXPECT_EQ(read.percent, def.defaults.align == 2 ? 53 : def.defaults.align == 4 ? 35 : 30) << key << run;
      // Only panels whose default align is 3 read back as not expanded, matching Form6's written
      // False.
      EXPECT_EQ(read.expanded, def.defaults.align != 3) << key << run;
      EXPECT_EQ(read.style, def.defaults.style) << key << run;
    }
    const QByteArray ini = folder.read("Config.ini");
    if (run == 1) {
      // Writing is stable across a restart: the second close writes the same file as the first.
      EXPECT_EQ(ini, written);
    }
    written = ini;
  }
}

}  // namespace
