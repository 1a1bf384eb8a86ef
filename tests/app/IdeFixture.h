#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <memory>

#include "app/AppContext.h"
#include "app/ProjectWindows.h"
#include "app/frmMain.h"
#include "app/Workspace.h"
#include "editor/CodeEditor.h"
#include "editor/LanguageDefinition.h"
#include "editor/frmDoc.h"
#include "project/ui/frmNew.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"

// A loaded main window on a temporary program folder, with a scripted user.
class IdeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.copyLanguageFiles();
    app.language = LoadLanguageDefinition(ui, app.languages);
    // No background compiler beside other features' tests (LiveCheckWiringTest turns it on).
    app.settings.checkAsYouType = checkAsYouType;
    window = std::make_unique<frmMain>(app);
    window->load({});
    // Modal project dialogs answer nothing unless a test runs them.
    window->projectWindows().setPropertiesDialogRunner([](Frm_project&) {});
    window->projectWindows().setAddFileDialogRunner([](frmNew&) {});
    window->show();
  }
  void TearDown() override {
    window->workspace().setShuttingDown(true);
    window.reset();
  }

  QString writeFile(const QString& name, const QByteArray& bytes) const {
    const QString path = folder.file("work/" + name);
    folder.write("work/" + name, bytes);
    return path;
  }
  frmDoc* open(QString path) { return window->workspace().OpenSource(path, false); }
  Workspace& workspace() { return window->workspace(); }
  QStringList captions() {
    QStringList list;
    for (DocumentWindow* doc : workspace().documents()) list << doc->windowTitle();
    return list;
  }
  // What the editor's notices start runs once they return, before the next key.
  void type(frmDoc* doc, const QString& text) {
    doc->Cs()->insertAtCaret(text);
    QCoreApplication::sendPostedEvents();
  }
  static QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  bool checkAsYouType = false;
  TempProgramFolder folder;
  ScriptedUserInterface ui;
  AppContext app{ui};
  std::unique_ptr<frmMain> window;
};
