#pragma once

#include "toolchain/ToolchainHost.h"

// The file given on the command line, compiled as it is on disk: it is never
// dirty, and there is no editor to move or highlight.
class CliSourceFile : public SourceDocument {
 public:
  explicit CliSourceFile(QString path) : path_(std::move(path)) {}
  QString filename() const override { return path_; }
  bool IsDirty() const override { return false; }
  bool SaveDocument(bool) override { return true; }
  int lineCount() const override { return 0; }
  void goToLine(int) override {}
  void setHighlightedLine(int) override {}

 private:
  QString path_;
};

// The toolchain seen from corvane-cli: no windows and no open documents, the
// settings and project given up front, and the compiler's output kept for
// printing.
class CliToolchainHost : public ToolchainHost {
 public:
  CliToolchainHost(UserInterface& ui, FenixSettings settings, OptionalProject project, bool trustProject)
      : ui_(ui), settings_(std::move(settings)), project_(std::move(project)), trustProject_(trustProject) {}

  const QString& compileOutput() const { return compileOutput_; }
  // The toolchain asks for the user interface only to show a message.
  int messagesShown() const { return messagesShown_; }
  bool compilerStarted() const { return compilerStarted_; }

  UserInterface& ui() override {
    ++messagesShown_;
    return ui_;
  }
  FenixSettings settings() const override { return settings_; }
  OptionalProject project() const override { return project_; }
  // Nothing is asked: what a project names is used only with --trust-project.
  bool trusts(const TrustRequest& request) override {
    if (trustProject_) return true;
    ui().message(request.question() + QStringLiteral(" Refused: --trust-project allows it."));
    return false;
  }
  SourceDocument* mainSourceDocument() override { return nullptr; }
  SourceDocument* activeSourceDocument() override { return nullptr; }
  QList<SourceDocument*> openSourceDocuments() override { return {}; }
  SourceDocument* findOpenDocument(const QString&) override { return nullptr; }
  // The error's file is named on the last line printed instead.
  SourceDocument* openSource(const QString&) override { return nullptr; }
  void focusDocument(SourceDocument*) override {}
  void setCompileOutput(const QString& text) override { compileOutput_ = text; }
  void setCompilerBusy(bool busy) override { compilerStarted_ = compilerStarted_ || busy; }

 private:
  UserInterface& ui_;
  FenixSettings settings_;
  OptionalProject project_;
  bool trustProject_;
  QString compileOutput_;
  int messagesShown_ = 0;
  bool compilerStarted_ = false;
};
