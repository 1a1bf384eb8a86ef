#pragma once

#include <QObject>

#include "app/PanelOnDemand.h"
#include "toolchain/CompileDriver.h"
#include "toolchain/OutputFollower.h"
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
  ~IdeToolchainHost() override;

  CompileDriver& driver() { return driver_; }
  // The output panels are made when first shown or written to.
  OutputPanel* compilePanel();
  OutputPanel* debugPanel();
  OutputPanel* errorsPanel();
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
  void followOutput(OutputFollower::Stream stream, PanelOnDemand<OutputPanel>& panel);

  AppContext& app_;
  QMainWindow& window_;
  Workspace& workspace_;
  PanelOnDemand<OutputPanel> compilePanel_;
  PanelOnDemand<OutputPanel> debugPanel_;
  PanelOnDemand<OutputPanel> errorsPanel_;
  CompilerBusyIndicator* busy_;
  CompileDriver driver_;
};
