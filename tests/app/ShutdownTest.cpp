#include <QDockWidget>
#include <QListWidget>

#include "app/DockingHost.h"
#include "IdeFixture.h"

namespace {

using ShutdownTest = IdeFixture;

TEST_F(ShutdownTest, NoModifiedDocumentsMeansNoDialog) {
  open(writeFile("a.prg", "a"));
  bool asked = false;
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
  type(open(a), "1");
  type(open(b), "2");
  QStringList listed;
  window->setSaveDialogRunner([&](FrmSave& dialog) {
    for (int i = 0; i < dialog.list()->count(); ++i) listed << dialog.list()->item(i)->text();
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
  EXPECT_TRUE(folder.read("position.ini").startsWith("[frmMain]"));
  EXPECT_TRUE(folder.read("Config.ini").contains("[fOutput]\r\ndockedSatate=1\r\nalign=2\r\nstyle=56\r\npercent="));
}

TEST_F(ShutdownTest, AFailedSaveKeepsTheProgramOpen) {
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
  EXPECT_TRUE(ui.shown().isEmpty());
}

TEST_F(ShutdownTest, PanelLayoutIsReadBack) {
  folder.write("Config.ini", "[fTree]\r\nexpanded=False\r\n[fDebug]\r\nalign=x\r\n[Form6]\r\nalign=4\r\n");
  frmMain second(app);
  second.load({});
  second.show();
  EXPECT_TRUE(second.docking().panel("fTree")->isHidden());
  EXPECT_FALSE(second.docking().panel("fOutput")->isHidden());
  EXPECT_EQ(second.dockWidgetArea(second.docking().panel("fDebug")), Qt::BottomDockWidgetArea);
  EXPECT_EQ(second.dockWidgetArea(second.docking().panel("Form6")), Qt::RightDockWidgetArea);
  EXPECT_EQ(second.docking().currentSettings("fTree").expanded, false);
  EXPECT_EQ(second.docking().currentSettings("fProperties").style, 38);
  QStringList captions;
  for (const char* key : {"fOutput", "fTree", "fDebug", "fErrors", "fProperties", "fTodoList", "Form6"})
    captions << second.docking().panel(key)->windowTitle();
  EXPECT_EQ(captions, QStringList({"Compile", "Program inspector", "Debug", "Errors", "Properties", "Vesko Tracker",
                                   "Project Browser"}));
}

}  // namespace
