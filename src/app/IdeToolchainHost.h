#pragma once

#include <QObject>

#include "toolchain/CompileDriver.h"
#include "toolchain/ToolchainHost.h"

struct AppContext;
class CompilerBusyIndicator;
class OutputPanel;
class QMainWindow;
class Workspace;

// Compiling and running seen from the IDE: the documents of the workspace,
// the three output panels and the busy indicator in the window's status bar.
// The window hears of a running compiler by compilerBusyChanged.
class IdeToolchainHost : public QObject, public ToolchainHost {
  Q_OBJECT
 public:
  IdeToolchainHost(AppContext& app, QMainWindow& window, Workspace& workspace);

  CompileDriver& driver() { return driver_; }
  OutputPanel* compilePanel() const { return compilePanel_; }
  OutputPanel* debugPanel() const { return debugPanel_; }
  OutputPanel* errorsPanel() const { return errorsPanel_; }
  CompilerBusyIndicator* busyIndicator() const { return busy_; }

  UserInterface& ui() override;
  FenixSettings settings() const override;
  OptionalProject project() const override;
  SourceDocument* mainSourceDocument() override;
  SourceDocument* activeSourceDocument() override;
  QList<SourceDocument*> openSourceDocuments() override;
  SourceDocument* findOpenDocument(const QString& path) override;
  SourceDocument* openSource(const QString& path) override;
  void focusDocument(SourceDocument* document) override;
  void setCompileOutput(const QString& text) override;
  void setCompilerBusy(bool busy) override;

 signals:
  // The compile and run commands are unavailable while it is busy.
  void compilerBusyChanged(bool busy);

 private:
  AppContext& app_;
  QMainWindow& window_;
  Workspace& workspace_;
  OutputPanel* compilePanel_;
  OutputPanel* debugPanel_;
  OutputPanel* errorsPanel_;
  CompilerBusyIndicator* busy_;
  CompileDriver driver_;
};
