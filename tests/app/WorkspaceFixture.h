#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <utility>

#include "app/AppContext.h"
#include "app/Workspace.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/frmDoc.h"
#include "language/LanguageDefinition.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempProgramFolder.h"

// The documents and the project without the main window: a Workspace in a
// plain window, on a temporary program folder with the language files, with
// a scripted user. IdeFixture builds the whole main window instead.
class WorkspaceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    loadLanguage();
    auto* layout = new QVBoxLayout(&host_);
    layout->setContentsMargins(0, 0, 0, 0);
    workspace_ = new Workspace(app, host_);
    workspace_->readBuiltinFunctions();
    layout->addWidget(workspace_->documentArea());
    host_.resize(900, 600);
    host_.show();
  }
  void TearDown() override { closeWorkspace(); }
  void closeWorkspace() {
    if (!workspace_) return;
    workspace_->setShuttingDown(true);
    delete std::exchange(workspace_, nullptr);
  }

  void loadLanguage() {
    folder.copyLanguageFiles();
    app.language = LoadLanguageDefinition(ui, app.languages);
  }

  Workspace& workspace() { return *workspace_; }
  QString writeFile(const QString& name, const QByteArray& bytes) const {
    const QString path = folder.file("work/" + name);
    folder.write("work/" + name, bytes);
    return path;
  }
  // Opened and painted, as on screen, where its program is scanned once it has painted.
  frmDoc* open(const QString& path) {
    frmDoc* doc = workspace().OpenSource(path, false);
    if (doc) {
      doc->Cs()->viewport()->repaint();
      QCoreApplication::processEvents();
    }
    return doc;
  }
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
  // Puts the caret on a line, then types there, as the user would.
  void typeAt(frmDoc* doc, int line, int column, const QString& text) {
    doc->Cs()->setSelectionRange({line, column, line, column});
    type(doc, text);
  }
  void moveCaretTo(frmDoc* doc, int line) {
    doc->Cs()->setSelectionRange({line, 0, line, 0});
    QCoreApplication::sendPostedEvents();
  }
  // The names of the program inspector's tree, in its order.
  QStringList shownNames() const {
    QStringList names;
    for (const InspectorTree::Node& node : app.inspector->tree().nodes()) names << node.text;
    return names;
  }
  static QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  TempProgramFolder folder;
  ScriptedUserInterface ui;
  AppContext app{ui};
  // Made by SetUp, or by the fixture that builds the main window around it.
  Workspace* workspace_ = nullptr;

 private:
  QWidget host_;
};
