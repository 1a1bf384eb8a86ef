#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/CommandDispatcher.h"
#include "app/FrmSave.h"
#include "app/PanelOnDemand.h"

struct AppContext;
class DockingHost;
class DocumentRecovery;
class ProjectAutosave;
class frmProperties;
class frmTodoList;
class Frm_tree;
class IdeLiveCheck;
class IdeToolchainHost;
class MainMenu;
class ProjectWindows;
class SearchCommands;
class LocatorCommands;
class NavigationCommands;
class MainStatusBar;
class MainToolbars;
class frmPreferences;
class PluginHost;
class Workspace;

// frmMain: the one top-level window. Document windows show as tabs in its
// middle; menus, toolbars, panels and the status bar sit around them.
class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kMinTrackWidth = 320;
  static constexpr int kMinTrackHeight = 240;
  // Shows the "Save all documents" dialog and returns the user's choice;
  // tests replace it to answer without a real dialog.
  using SaveDialogRunner = std::function<FrmSave::Choice(FrmSave&)>;

  explicit frmMain(AppContext& app, QWidget* parent = nullptr);
  ~frmMain() override;

  // Sets the window up in its fixed order, then opens `commandLine` (the
  // whole command-line text, one path) when it is not empty.
  void load(const QString& commandLine);

  MainMenu& menu() { return *menu_; }
  CommandDispatcher& commands() { return commands_; }
  Workspace& workspace() { return *workspace_; }
  DockingHost& docking() { return *docking_; }
  IdeToolchainHost& toolchain() { return *toolchain_; }
  IdeLiveCheck& liveCheck() { return *liveCheck_; }
  DocumentRecovery& recovery() { return *recovery_; }
  ProjectAutosave& projectAutosave() { return *projectAutosave_; }
  ProjectWindows& projectWindows() { return *projectWindows_; }
  SearchCommands& search() { return *search_; }
  LocatorCommands& locator() { return *locator_; }
  NavigationCommands& navigation() { return *navigation_; }
  MainToolbars& toolbars() { return *toolbars_; }
  MainStatusBar& statusPanels() { return *statusPanels_; }
  PluginHost& plugins() { return *plugins_; }
  Frm_tree& inspectorPanel() { return *inspectorPanel_; }
  // Made when first shown or used.
  frmProperties* propertiesPanel();
  frmTodoList* todoListPanel();

  // Runs the command of a menu key, as a click on its item would.
  void runCommand(const QString& key);
  // Enables or disables the seven project commands together.
  void EnableProjectMenus(bool enabled);
  void enableRunCommands();
  // The preferences window, modeless; the one already open comes to the front.
  void showPreferences();
  frmPreferences* preferences() const;
  // Closes the active document window.
  void closeTab();
  // Shows a docked panel given its key.
  void showPanel(const QString& key);
  // The project properties dialog (modal after New Project).
  void openProjectProperties(bool modal);

  void setSaveDialogRunner(SaveDialogRunner runner) { saveDialogRunner_ = std::move(runner); }

  bool CancelUnload = false;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void restorePosition();
  void savePosition();
  void savePanelLayout();
  void askAboutUnsavedDocuments();
  void registerCommands();
  void cMenu_Click(const QString& key, const QString& parentKey);
  void popUpEditMenu(const QPoint& globalPos);

  // Set-up steps, in order.
  void setupDocumentTabs();
  void setupPluginItems();
  void setupRecentLists();
  void setupToolbars();
  void setupDockingPanels();
  void setupLiveCheck();
  void setupRecovery();
  void setupProjectAutosave();
  void reopenSession();
  Frm_tree* makeInspectorPanel();

  AppContext& app_;
  MainMenu* menu_ = nullptr;
  Workspace* workspace_ = nullptr;
  DockingHost* docking_ = nullptr;
  PanelOnDemand<frmProperties> propertiesPanel_;
  PanelOnDemand<frmTodoList> todoList_;
  IdeToolchainHost* toolchain_ = nullptr;
  IdeLiveCheck* liveCheck_ = nullptr;
  DocumentRecovery* recovery_ = nullptr;
  ProjectAutosave* projectAutosave_ = nullptr;
  ProjectWindows* projectWindows_ = nullptr;
  SearchCommands* search_ = nullptr;
  LocatorCommands* locator_ = nullptr;
  NavigationCommands* navigation_ = nullptr;
  MainToolbars* toolbars_ = nullptr;
  MainStatusBar* statusPanels_ = nullptr;
  QPointer<frmPreferences> preferences_;
  std::unique_ptr<PluginHost> plugins_;
  Frm_tree* inspectorPanel_ = nullptr;
  CommandDispatcher commands_;
  SaveDialogRunner saveDialogRunner_;
};
