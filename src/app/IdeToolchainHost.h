#pragma once

#include <QObject>

#include "app/PanelOnDemand.h"
#include "toolchain/CompileDriver.h"
#include "toolchain/ToolchainHost.h"

struct AppContext;
class CompilerBusyIndicator;
class GameConsole;
class OutputPanel;
class QMainWindow;
class Workspace;

// Compiling and running seen from the IDE: the documents of the workspace,
// the three output panels (the game's two streams through GameConsole) and
// the busy indicator in the window's status bar. The window hears of a
// running compiler by compilerBusyChanged, of a running game by
// gameRunningChanged, and of a panel to bring up by panelToFront.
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

  // The Stop command: ends the compiler, else the game.
  void stop();
  bool isCompiling() const { return compiling_; }
  bool canStop() { return compiling_ || driver_.game().isRunning(); }
  // Closing with a game running: whether the user agrees to end it (true
  // when no game runs). The window ends it once nothing else stops the closing.
  bool mayEndGameToClose();
  void endGame() { driver_.game().stop(); }

  UserInterface& ui() override;
  FenixSettings settings() const override;
  OptionalProject project() const override;
  bool trusts(const TrustRequest& request) override;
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
  void gameRunningChanged(bool running);
  // "fOutput", "fDebug" or "fErrors": the panel with news.
  void panelToFront(const QString& dockKey);

 private:
  AppContext& app_;
  QMainWindow& window_;
  Workspace& workspace_;
  PanelOnDemand<OutputPanel> compilePanel_;
  PanelOnDemand<OutputPanel> debugPanel_;
  PanelOnDemand<OutputPanel> errorsPanel_;
  CompilerBusyIndicator* busy_;
  CompileDriver driver_;
  GameConsole* console_;
  bool compiling_ = false;
};
