#pragma once

#include <QMainWindow>

#include "app/CommandDispatcher.h"

struct AppContext;
class MainMenu;
class QMdiArea;

// frmMain: the one top-level window. Document windows show as tabs in its
// middle; menus, toolbars, panels and the status bar sit around them.
class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kMinTrackWidth = 320;
  static constexpr int kMinTrackHeight = 240;

  explicit frmMain(AppContext& app, QWidget* parent = nullptr);
  ~frmMain() override;

  // Sets the window up in its fixed order, then opens `commandLine` (the
  // whole command-line text, one path) when it is not empty.
  void load(const QString& commandLine);

  MainMenu& menu() { return *menu_; }
  CommandDispatcher& commands() { return commands_; }
  QMdiArea* documentArea() const { return documentArea_; }

  // Runs the command of a menu key, as a click on its item would.
  void runCommand(const QString& key);
  // Enables or disables the seven project commands together.
  void EnableProjectMenus(bool enabled);
  // Opens a file by its kind: .prg/.inc/.h/.txt sources, .map images, .cvp projects.
  void OpenByExtension(const QString& path);

  bool CancelUnload = false;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void restorePosition();
  void savePosition();
  void registerCommands();
  void cMenu_Click(const QString& key, const QString& parentKey);

  // Set-up steps filled in as their subsystems arrive.
  void setupDocumentTabs();
  void setupPluginItems();
  void setupRecentLists();
  void setupToolbars();
  void setupDockingPanels();

  AppContext& app_;
  MainMenu* menu_ = nullptr;
  QMdiArea* documentArea_ = nullptr;
  CommandDispatcher commands_;
};
