#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "support/ScriptedUserInterface.h"
#include "support/WaitUntil.h"
#include "toolchain/ToolchainHost.h"

// A source document that remembers what was done to it.
struct FakeDocument : SourceDocument {
  QString file;
  bool dirty = false;
  bool saveSucceeds = true;
  int saves = 0;
  int lines = 20;
  int goneTo = -1;
  int highlighted = -1;

  QString filename() const override { return file; }
  bool IsDirty() const override { return dirty; }
  bool SaveDocument(bool bSaveAs) override;
  int lineCount() const override { return lines; }
  void goToLine(int line) override { goneTo = line; }
  void setHighlightedLine(int line) override { highlighted = line; }
};

// The IDE as the toolchain sees it: documents in window order, the panels'
// texts and every busy change.
class FakeHost : public ToolchainHost {
 public:
  ScriptedUserInterface script;
  FenixSettings fenix;
  OptionalProject openProject;
  std::vector<std::unique_ptr<FakeDocument>> documents;
  FakeDocument* mainSource = nullptr;
  FakeDocument* active = nullptr;
  FakeDocument* focused = nullptr;
  QStringList opened;  // files opened in new documents
  QString compileOutput;
  QList<bool> busyChanges;

  FakeDocument* addDocument(const QString& file, int lines = 20);
  void closeDocument(FakeDocument* document);

  UserInterface& ui() override { return script; }
  FenixSettings settings() const override { return fenix; }
  OptionalProject project() const override { return openProject; }
  // Answers like a user who trusts (or not) what the project names; records the questions.
  bool trustsProject = true;
  QList<TrustRequest> trustAsked;
  bool trusts(const TrustRequest& request) override {
    trustAsked << request;
    return trustsProject;
  }
  SourceDocument* mainSourceDocument() override { return mainSource; }
  SourceDocument* activeSourceDocument() override { return active; }
  QList<SourceDocument*> openSourceDocuments() override;
  SourceDocument* findOpenDocument(const QString& path) override;
  SourceDocument* openSource(const QString& path) override;
  void focusDocument(SourceDocument* document) override;
  void setCompileOutput(const QString& text) override { compileOutput = text; }
  void setCompilerBusy(bool busy) override { busyChanges << busy; }
};
