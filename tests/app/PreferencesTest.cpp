/*
 * Tests the preferences dialog, frmPreferences, and how the main window opens it. FakeAssociations
 * stands in for the desktop's file associations. It records each register and remove in calls, so
 * tests can check that OK changes only what differs and Cancel changes nothing. The dialog reads
 * Config.ini when built and writes it on OK. The run options reach app.settings at once, while
 * BitmapBacks does not. The compiler label is driven through PATH and folders of small shell
 * scripts.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "app/AppSettings.h"
#include "app/FileAssociations.h"
#include "app/MainToolbars.h"
#include "app/frmPreferences.h"
#include "IdeFixture.h"
#include "support/ScopedEnvironment.h"
#include "support/Screenshot.h"
#include "support/WaitUntil.h"

namespace {

// Associations kept in memory; every change is recorded.
class FakeAssociations : public FileAssociations {
 public:
  bool isRegistered(const QString& extension) const override { return registered.contains(extension); }
  // Records one call per extension in the order given, then marks it registered. removeTypes
  // mirrors this for removals.
  void registerTypes(const QStringList& extensions) override {
    for (const QString& e : extensions) {
      calls << "register " + e;
      registered.insert(e);
    }
  }
  void removeTypes(const QStringList& extensions) override {
    for (const QString& e : extensions) {
      calls << "remove " + e;
      registered.remove(e);
    }
  }
  QSet<QString> registered;
  QStringList calls;
};

class PreferencesTest : public IdeFixture {
 protected:
  void SetUp() override {
    IdeFixture::SetUp();
    // Installed after the fixture's SetUp, so dialogs built afterwards use the fake.
    app.associations = associations;
  }
  // Each call builds a fresh dialog that reads the settings and associations as they are at that
  // moment.
  std::unique_ptr<frmPreferences> openDialog() { return std::make_unique<frmPreferences>(app, window.get()); }
  template <typename T>
  static T* control(const frmPreferences& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QCheckBox* box(const frmPreferences& dialog, const char* name) { return control<QCheckBox>(dialog, name); }
  // Rows 0 to 2 are the PRG, MAP and CVP types. DCB has its own box, chkDcb.
  static QTreeWidgetItem* fileType(const frmPreferences& dialog, int row) {
    return control<QTreeWidget>(dialog, "tvFileTypes")->topLevelItem(row);
  }
  // A Fenix folder holding an interpreter.
  QString fenixFolder() {
    // A folder holding fxi is enough for the DCB association to register.
    folder.write("fenix/fxi", "#!/bin/sh\n");
    return folder.file("fenix");
  }
  void writeProgram(const QString& relative, const QByteArray& body) {
    // Owner read, write and execute bits let the dialog run the script as a program.
    folder.write(relative, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(folder.file(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  std::shared_ptr<FakeAssociations> associations = std::make_shared<FakeAssociations>();
};

TEST_F(PreferencesTest, OpensOnItsThreePagesWithTheStoredValues) {
  folder.write("Config.ini",
               "[General]\r\nAskFileRegister=NO\r\n[Appearance]\r\nXPStyle=0\r\n"
               "[Run]\r\nFenixPath=/opt/fenix\r\nFilter=True\r\n");
  // A registered .dcb shows as chkDcb ticked and .map as the MAP row ticked.
  associations->registered = {".map", ".dcb"};
  auto dialog = openDialog();
  EXPECT_EQ(dialog->windowTitle(), "Preferences");
  QTabWidget* tabs = dialog->tabs();
  ASSERT_EQ(tabs->count(), 3);
  QStringList pages;
  for (int i = 0; i < tabs->count(); ++i) pages << tabs->widget(i)->objectName() + "=" + tabs->tabText(i);
  // Pairs each tab's object name with its caption, in tab order.
  EXPECT_EQ(pages, QStringList({"APPEARANCE=Appearance", "COMPILATION=Compilation", "FILEASSOCIATION=File Association"}));
  EXPECT_EQ(tabs->currentIndex(), 0);
  // AskFileRegister=NO clears chkAskRegister and XPStyle=0 clears chkXPStyle. Debug has no key, so
  // it stays at its ticked default.
  EXPECT_FALSE(box(*dialog, "chkAskRegister")->isChecked());
  EXPECT_FALSE(box(*dialog, "chkXPStyle")->isChecked());
  EXPECT_FALSE(box(*dialog, "chkBitmapBacks")->isChecked());
  EXPECT_EQ(control<QLineEdit>(*dialog, "txtFenixPath")->text(), "/opt/fenix");
  EXPECT_TRUE(box(*dialog, "chkDebug")->isChecked());
  EXPECT_TRUE(box(*dialog, "chkFilter")->isChecked());
  EXPECT_FALSE(box(*dialog, "chkDoubleBuffer")->isChecked());
  EXPECT_FALSE(box(*dialog, "chkSaveOnExecute")->isChecked());
  QStringList types;
  for (int row = 0; row < 3; ++row)
    types << fileType(*dialog, row)->text(0) + (fileType(*dialog, row)->checkState(0) == Qt::Checked ? " [x]" : " [ ]");
  EXPECT_EQ(types, QStringList({"PRG - Source files [ ]", "MAP - Fenix image files [x]",
                                "CVP - Corvane Project files [ ]"}));
  EXPECT_TRUE(box(*dialog, "chkDcb")->isChecked());
  EXPECT_EQ(box(*dialog, "chkXPStyle")->toolTip(), "Self explanatory don't you think?");
}

TEST_F(PreferencesTest, OkWritesEveryControlAndTheRunningSettingsFollow) {
  auto dialog = openDialog();
  EXPECT_TRUE(box(*dialog, "chkCheckAsYouType")->isChecked()) << "on unless turned off";
  // Every box is flipped from its start, so each stored value must be the opposite of its default.
  for (const char* name : {"chkAskRegister", "chkXPStyle", "chkBitmapBacks", "chkDebug", "chkFilter",
                           "chkDoubleBuffer", "chkSaveOnExecute", "chkCheckAsYouType"})
    box(*dialog, name)->toggle();
  // The answer is queued before the Browse click so the folder question gets it. That question
  // must be the first entry shown.
  ui.answerFolder(folder.file("fenix 2"));
  control<QToolButton>(*dialog, "cmdBrowse")->click();
  EXPECT_EQ(ui.shown().first().kind, "folder");
  control<QPushButton>(*dialog, "cmdOK")->click();
  EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('|').toStdString();
  AppSettings stored;
  readAppSettings(folder.file("Config.ini"), stored);
  EXPECT_FALSE(stored.XPStyle);
  EXPECT_TRUE(stored.BitmapBacks);
  EXPECT_EQ(stored.run.FenixPath, folder.file("fenix 2"));
  EXPECT_FALSE(stored.run.Debug);
  EXPECT_TRUE(stored.run.Filter);
  EXPECT_TRUE(stored.run.DoubleBuffer);
  EXPECT_FALSE(stored.checkAsYouType);
  const QByteArray text = folder.read("Config.ini");
  // These two keys are checked in the written text rather than through the read-back settings.
  EXPECT_TRUE(text.contains("AskFileRegister=NO\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("SaveOnExecute=True\r\n")) << text.toStdString();
  // Compiling uses the new folder and options at once; the look waits for the next start.
  EXPECT_EQ(app.settings.run.FenixPath, folder.file("fenix 2"));
  EXPECT_FALSE(app.settings.run.Debug);
  EXPECT_TRUE(app.settings.run.Filter);
  EXPECT_TRUE(app.settings.run.DoubleBuffer);
  EXPECT_FALSE(app.settings.checkAsYouType);
  // BitmapBacks was written as true, but the running setting stays false until the next start.
  EXPECT_FALSE(app.settings.BitmapBacks);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PreferencesTest, CancelWritesNothingAndChangesNoAssociation) {
  associations->registered = {".prg"};
  auto dialog = openDialog();
  dialog->show();
  // Every box is toggled and every type row ticked, so any write or association change on Cancel
  // would show.
  for (QCheckBox* check : dialog->findChildren<QCheckBox*>()) check->toggle();
  for (int row = 0; row < 3; ++row) fileType(*dialog, row)->setCheckState(0, Qt::Checked);
  control<QLineEdit>(*dialog, "txtFenixPath")->setText("/elsewhere");
  control<QPushButton>(*dialog, "cmdCancel")->click();
  // Config.ini not existing at all proves that Cancel wrote nothing.
  EXPECT_FALSE(QFile::exists(folder.file("Config.ini")));
  EXPECT_EQ(associations->calls, QStringList());
  EXPECT_EQ(app.settings.run.FenixPath, "");
  EXPECT_FALSE(dialog->isVisible());
}

// Only nodes whose state differs from the desktop's change; a ticked DCB box
// makes the association again with the Fenix folder just written.
TEST_F(PreferencesTest, OkChangesOnlyTheAssociationsThatDiffer) {
  struct Case {
    QSet<QString> registered;
    QList<bool> ticked;  // prg, map, cvp, dcb
    QString fenixPath;
    QStringList calls;
    QStringList messages;
  };
  const QString dcbMessage = "Can't associate DCB files because the Fenix path isn't configured!!";
  // PATH points at a folder with no interpreter, so only the folder typed into the dialog can
  // serve.
  ScopedEnvironmentVariable path("PATH", folder.file("no-fenix-here").toUtf8());
  // In the first case prg stays registered and ticked, map gets ticked and cvp gets unticked, so
  // map is registered and cvp removed. A ticked DCB box removes a registered association and
  // registers it again only when the folder holds an interpreter. Otherwise the error message is
  // shown. An unticked box just removes it.
  const Case cases[] = {
      {{".prg", ".cvp"}, {true, true, false, false}, "", {"register .map", "remove .cvp"}, {}},
      {{".dcb"}, {false, false, false, true}, fenixFolder(), {"remove .dcb", "register .dcb"}, {}},
      {{".dcb"}, {false, false, false, true}, "", {"remove .dcb"}, {dcbMessage}},
      {{}, {false, false, false, true}, folder.file("no-fenix-here"), {}, {dcbMessage}},
      {{".dcb"}, {false, false, false, false}, "", {"remove .dcb"}, {}},
  };
  for (const Case& c : cases) {
    associations->registered = c.registered;
    associations->calls.clear();
    ui.clear();
    auto dialog = openDialog();
    for (int row = 0; row < 3; ++row) fileType(*dialog, row)->setCheckState(0, c.ticked[row] ? Qt::Checked : Qt::Unchecked);
    box(*dialog, "chkDcb")->setChecked(c.ticked[3]);
    control<QLineEdit>(*dialog, "txtFenixPath")->setText(c.fenixPath);
    // Calls the OK handler directly instead of clicking the button.
    dialog->cmdOK_Click();
    EXPECT_EQ(associations->calls, c.calls) << c.calls.join(", ").toStdString();
    EXPECT_EQ(ui.messages(), c.messages);
    if (!c.messages.isEmpty()) {
      EXPECT_EQ(ui.shown().first().icon, MsgIcon::Critical);
      EXPECT_EQ(ui.shown().first().title, "Corvane 2");
    }
  }
}

// Debian's fenix-fxi on PATH serves when no Fenix folder is set.
TEST_F(PreferencesTest, DcbFilesOpenWithTheInterpreterOnPath) {
  writeProgram("bin/fenix-fxi", "");
  ScopedEnvironmentVariable path("PATH", folder.file("bin").toUtf8());
  auto dialog = openDialog();
  box(*dialog, "chkDcb")->setChecked(true);
  control<QLineEdit>(*dialog, "txtFenixPath")->setText("");
  dialog->cmdOK_Click();
  // With no folder typed, the interpreter on PATH is enough. Nothing is removed because .dcb was
  // not registered.
  EXPECT_EQ(associations->calls, QStringList{"register .dcb"});
  EXPECT_TRUE(ui.messages().isEmpty());
}

// The Fenix path shows which compiler it gives, the folder's or the one on
// PATH, with the compiler's own first line, read once per compiler.
TEST_F(PreferencesTest, TheCompilationPageNamesTheCompilerAndItsBanner) {
  // Each run appends a line to the script's own path plus .runs, so the test can count runs. The
  // banner goes to standard error and the script exits with 255, yet the label still shows the
  // banner's first line.
  writeProgram("bin/fenix-fxc", "echo run >> \"$0.runs\"\n"
                                "echo 'Fenix 0.92 FXC - Copyright (C) 1999 Jose Luis Cebrian Pague' >&2\n"
                                "echo 'Usage: fenix-fxc [options] filename' >&2\nexit 255");
  // Prints a blank line first. The label shows the first line that is not blank, without its
  // leading spaces.
  writeProgram("fenix/fxc", "printf '\\n  FXC 0.93 (2005/03/27)\\n'");
  // This file cannot run, so the label shows the reason the run failed.
  folder.write("broken/fxc", "not a program");
  ScopedEnvironmentVariable searchPath("PATH", folder.file("bin").toUtf8());
  auto dialog = openDialog();
  QLabel* label = dialog->compilerLabel();
  // The label is filled in later, so each check polls for the expected text.
  auto shows = [&](const QString& text) { return waitUntil([&] { return label->text() == text; }); };
  const QString debian = "Compiler: " + folder.file("bin/fenix-fxc") +
                         "\nFenix 0.92 FXC - Copyright (C) 1999 Jose Luis Cebrian Pague";
  EXPECT_TRUE(shows(debian)) << label->text().toStdString();

  auto* path = control<QLineEdit>(*dialog, "txtFenixPath");
  path->setText(folder.file("fenix"));
  EXPECT_TRUE(shows("Compiler: " + folder.file("fenix/fxc") + "\nFXC 0.93 (2005/03/27)")) << label->text().toStdString();
  path->setText(folder.file("broken"));
  EXPECT_TRUE(shows("Compiler: " + folder.file("broken/fxc") + "\nIt does not run: Permission denied"))
      << label->text().toStdString();
  // A folder without a compiler falls back to the one on PATH again.
  path->setText(folder.file("nowhere"));
  EXPECT_TRUE(shows(debian)) << label->text().toStdString();
  // The PATH compiler was shown twice but ran only once, so its banner was kept from the first
  // run.
  EXPECT_EQ(folder.read("bin/fenix-fxc.runs"), "run\n") << "each compiler runs once";

  // With no compiler on PATH and no folder, the label says none was found.
  ScopedEnvironmentVariable noPath("PATH", folder.file("no-fenix-here").toUtf8());
  path->setText("");
  EXPECT_TRUE(shows("No Fenix compiler found: neither fxc nor fenix-fxc is in this folder or on PATH."))
      << label->text().toStdString();
}

TEST_F(PreferencesTest, AFailedWriteIsSaidOnceAndTheDialogStillFinishes) {
  folder.write("Config.ini/keep", "a folder where the file should be");
  associations->registered = {};
  auto dialog = openDialog();
  fileType(*dialog, 0)->setCheckState(0, Qt::Checked);
  dialog->cmdOK_Click();
  // The failed write is reported once, as information, and the association change still happens.
  EXPECT_EQ(ui.messages(), QStringList({"Failed to save value."}));
  EXPECT_EQ(ui.shown().first().icon, MsgIcon::Information);
  EXPECT_EQ(associations->calls, QStringList({"register .prg"}));
}

// The menu and the toolbar open one modeless window; asking again brings it back.
TEST_F(PreferencesTest, OneModelessWindowFromTheMenuAndTheToolbar) {
  window->runCommand("mnuEditPreferences");
  frmPreferences* first = window->preferences();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  // The dialog must be modeless and parented to the main window.
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(first->parentWidget(), window.get());
  // The toolbar button brings back the open dialog instead of making a second one.
  window->toolbars().button("tbrMain", "Preferences")->trigger();
  EXPECT_EQ(window->preferences(), first);
  const QStringList pages = {"preferences-appearance.png", "preferences-compilation.png",
                             "preferences-associations.png"};
  for (int i = 0; i < 3; ++i) {
    first->tabs()->setCurrentIndex(i);
    QCoreApplication::processEvents();
    keepScreenshot(first->grab().toImage(), pages[i]);
  }
  // Checked after all three pages were shown, so no page made the dialog 700 pixels wide or more.
  EXPECT_LT(first->width(), 700);
  control<QPushButton>(*first, "cmdCancel")->click();
  // Delivers posted deferred deletions first, so the check sees the window drop the dialog once it
  // is destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->preferences(), nullptr);
}

}  // namespace
