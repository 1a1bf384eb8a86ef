/*
 * Checks the file-type registration dialog against an in-memory FileAssociations fake that logs
 * each addition as "+.ext" and each removal as "-.ext". Each test gets a temporary program folder
 * holding Config.ini, a scripted UI that records the messages shown, and the fake. Tests tick rows
 * in the dialog's tree or its DCB box, call registerSelected or reject, then compare the fake's
 * log, the messages and the config file. The DCB type is kept out of the tree and depends on
 * whether an interpreter is found in the configured folder or on PATH.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSet>
#include <QTreeWidget>

#include "app/FileAssociations.h"
#include "app/frmRegisterFiletypes.h"
#include "support/ScopedEnvironment.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"

namespace {

// Associations kept in memory, with every change written down.
class FakeAssociations : public FileAssociations {
 public:
  // Lookups go through dotted so "map" and ".map" are the same key.
  bool isRegistered(const QString& extension) const override { return registered.contains(dotted(extension)); }
  void registerTypes(const QStringList& extensions) override {
    for (const QString& e : extensions) {
      registered.insert(dotted(e));
      log << "+" + dotted(e);
    }
  }
  void removeTypes(const QStringList& extensions) override {
    for (const QString& e : extensions) {
      registered.remove(dotted(e));
      log << "-" + dotted(e);
    }
  }
  // "prg" becomes ".prg"; ".prg" is returned unchanged.
  static QString dotted(const QString& e) { return e.startsWith('.') ? e : '.' + e; }

  QSet<QString> registered;
  // Entries are appended in call order, so tests can check both what changed and in which order.
  QStringList log;
};

class RegisterFiletypes : public ::testing::Test {
 protected:
  QString config() const { return folder.file("Config.ini"); }
  void tick(frmRegisterFiletypes& dialog, int row, bool on) {
    // Rows are counted from the top of the tree; column 0 holds the check box.
    dialog.tree()->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }

  TempProgramFolder folder;
  ScriptedUserInterface ui;
  FakeAssociations associations;
};

// Compared exactly with the shown text, so it must match the dialog's wording character for
// character.
const QString kDcbMessage = "Can't associate DCB files becose the Fenix path isn't configured!!";

}  // namespace

TEST_F(RegisterFiletypes, OpensWithTheCurrentAssociationsTicked) {
  // ".dcb" shows up as the checked DCB box, not as a tree row.
  associations.registered = {".map", ".dcb"};
  frmRegisterFiletypes dialog(associations, ui, config());
  QStringList ticked;
  for (int i = 0; i < dialog.tree()->topLevelItemCount(); ++i)
    ticked << dialog.tree()->topLevelItem(i)->text(0) + (dialog.tree()->topLevelItem(i)->checkState(0) ? " [x]" : "");
  EXPECT_EQ(ticked, (QStringList{"PRG - Source files", "MAP - Fenix image files [x]", "CVP - Corvane Project files"}));
  EXPECT_TRUE(dialog.dcbBox()->isChecked());
  dialog.show();
  keepScreenshot(dialog.grab().toImage(), "register-filetypes.png");
}

TEST_F(RegisterFiletypes, RegisterSelectedAddsTickedAndRemovesUntickedTypes) {
  associations.registered = {".map"};
  frmRegisterFiletypes dialog(associations, ui, config());
  tick(dialog, 0, true);
  tick(dialog, 1, false);
  dialog.registerSelected();
  // Only rows whose state differs from the registered set produce entries: ".prg" was ticked,
  // ".map" was unticked, and the untouched CVP row adds nothing.
  EXPECT_EQ(associations.log, (QStringList{"+.prg", "-.map"}));
  EXPECT_TRUE(ui.messages().isEmpty());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(RegisterFiletypes, DcbFollowsTheFenixFolderOrIsDroppedWithAMessage) {
  associations.registered = {".dcb"};
  // No interpreter in the configured folder nor on PATH: the old association is gone and the user told.
  ScopedEnvironmentVariable path("PATH", folder.file("no-fenix-here").toUtf8());
  folder.write("Config.ini", "[Run]\r\nFenixPath=" + folder.file("fenix").toUtf8() + "\r\n");
  {
    frmRegisterFiletypes dialog(associations, ui, config());
    dialog.registerSelected();
  }
  // The stale registration is removed and nothing is added.
  EXPECT_EQ(associations.log, QStringList{"-.dcb"});
  ASSERT_EQ(ui.shown().size(), 1);
  EXPECT_EQ(ui.shown()[0].text, kDcbMessage);
  EXPECT_EQ(ui.shown()[0].icon, MsgIcon::Critical);
  EXPECT_EQ(ui.shown()[0].title, "Corvane 2");

  // With the interpreter there, ticking the box registers it again.
  folder.write("fenix/fxi", "#!/bin/sh\n");
  associations.log.clear();
  frmRegisterFiletypes dialog(associations, ui, config());
  dialog.dcbBox()->setChecked(true);
  dialog.registerSelected();
  EXPECT_EQ(associations.log, QStringList{"+.dcb"});
}

TEST_F(RegisterFiletypes, DontAskAnymoreIsKeptWhicheverWayTheDialogCloses) {
  // Both closing paths must store the ticked "don't ask" box.
  for (const bool cancel : {true, false}) {
    folder.write("Config.ini", "[General]\r\nAskFileRegister=YES\r\n");
    frmRegisterFiletypes dialog(associations, ui, config());
    dialog.dontAskBox()->setChecked(true);
    cancel ? dialog.reject() : dialog.registerSelected();
    EXPECT_TRUE(folder.read("Config.ini").contains("AskFileRegister=NO")) << cancel;
  }
  frmRegisterFiletypes dialog(associations, ui, config());
  // The file is rewritten after the dialog is built, so only reject could change it; with the box
  // left unticked, YES stays.
  folder.write("Config.ini", "[General]\r\nAskFileRegister=YES\r\n");
  dialog.reject();
  EXPECT_TRUE(folder.read("Config.ini").contains("AskFileRegister=YES"));
  // None of the dialogs changed a tick in the tree, so registerSelected had nothing to add or
  // remove.
  EXPECT_TRUE(associations.log.isEmpty());
}
