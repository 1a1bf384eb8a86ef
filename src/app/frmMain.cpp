/*
 * Builds and runs the main window. The constructor only wires the lazily built panels and the
 * default save prompt. load() then creates the workspace, menu, commands, toolbars, status bar,
 * docking panels and background helpers in a fixed order, because later steps use objects made by
 * earlier ones. Menu clicks and toolbar buttons both end in the one CommandDispatcher, where each
 * helper registers its own keys. closeEvent checks for a running game, saves position and panel
 * layout, asks about unsaved documents, writes the last session and closes the project; any
 * refusal along the way ignores the close.
 */
#include "app/frmMain.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "app/AppContext.h"
#include "app/AppVersion.h"
#include "app/CommandKeys.h"
#include "app/DockingHost.h"
#include "tracker/ui/frmTodoList.h"
#include "app/DocumentCommands.h"
#include "app/DocumentRecovery.h"
#include "app/LastSession.h"
#include "app/PanelsMenu.h"
#include "app/ProjectAutosave.h"
#include "app/DocumentTabMenu.h"
#include "app/frmAbout.h"
#include "app/frmPreferences.h"
#include "app/IdeLiveCheck.h"
#include "app/IdeToolchainHost.h"
#include "app/MainMenu.h"
#include "app/MainStatusBar.h"
#include "app/MainToolbars.h"
#include "app/MapCommands.h"
#include "app/MenuDefinition.h"
#include "app/PluginHost.h"
#include "app/ProjectWindows.h"
#include "app/RecentMenus.h"
#include "app/WidgetFormWindow.h"
#include "app/Workspace.h"
#include "base/Paths.h"
#include "base/ProgramFolder.h"
#include "base/cInifile.h"
#include "base/ui/FirstPaint.h"
#include "editor/ui/frmDoc.h"
#include "props/ui/frmProperties.h"
#include "inspector/ui/Frm_tree.h"
#include "app/LocatorCommands.h"
#include "app/NavigationCommands.h"
#include "app/SearchCommands.h"
#include "project/ui/frmProjectBrowser.h"
#include "toolchain/ExecuteCommands.h"
#include "toolchain/ui/OutputPanel.h"

namespace {

// The size the window is designed for; it never opens smaller.
constexpr int kDesignWidth = 960;
constexpr int kDesignHeight = 680;

}  // namespace

frmMain::frmMain(AppContext& app, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      propertiesPanel_([this] { return new frmProperties(app_.ui); }),
      todoList_([this] { return new frmTodoList(app_.project, app_.ui); }) {
  setObjectName(QStringLiteral("frmMain"));
  setAcceptDrops(true);
  resize(kDesignWidth, kDesignHeight);
  // The default runner shows the save dialog modally and reads the choice after it closes;
  // setSaveDialogRunner replaces it.
  saveDialogRunner_ = [](FrmSave& dialog) {
    dialog.exec();
    return dialog.choice();
  };
}

frmMain::~frmMain() = default;

void frmMain::load(const QString& commandLine) {
  setMinimumSize(kMinTrackWidth, kMinTrackHeight);
  setWindowTitle(mainWindowCaption());
  restorePosition();
  // The workspace and the helpers built with it come first, because the menu, commands, toolbars
  // and panels below all reach them.
  setupDocumentTabs();
  menu_ = new MainMenu(menuBar());
  menu_->build();
  connect(menu_, &MainMenu::clicked, this, &frmMain::cMenu_Click);
  // Runs after the menu and the workspace helpers exist, since the registered commands call into
  // them.
  registerCommands();
  // Without a project its commands have nothing to act on.
  EnableProjectMenus(app_.project.CurrentProject() != nullptr);
  // Needs menu_ from above to add the plugin items.
  setupPluginItems();
  setupRecentLists();
  setupToolbars();
  // Runs after the toolbars exist, so the run and stop buttons get the same state as their menu
  // items.
  enableRunCommands();
  setupDockingPanels();
  setupLiveCheck();
  // Recovery sends its notes to the status bar, so this step follows setupToolbars.
  setupRecovery();
  setupProjectAutosave();
  // What start-up opens is scanned once the window is on screen, not before,
  // and the built-in function list is read then too.
  firstpaint::whenFirstPainted(*this, [this] { workspace_->readBuiltinFunctions(); });
  // A command-line path wins over reopening the last session; the two never both run.
  if (!commandLine.isEmpty()) {
    workspace_->holdScansUntilPainted(*this);
    workspace_->OpenByExtension(paths::LongPathName(commandLine));
  } else if (app_.settings.reopenLastSession) {
    reopenSession();
  }
}

void frmMain::reopenSession() {
  const LastSession session = readLastSession(programfolder::settingsFile(QStringLiteral("session.ini")));
  // An empty session, with neither a project nor documents, opens nothing and does not hold the
  // scans.
  if (session.project.isEmpty() && session.documents.isEmpty()) return;
  workspace_->holdScansUntilPainted(*this);
  // reopenLastSession returns how many remembered files are gone; with 2 missing, the status bar
  // names 2 file(s).
  const int gone = reopenLastSession(*workspace_, session);
  if (gone > 0)
    statusPanels_->setText(QStringLiteral("%1 file(s) of the last session no longer exist and were not opened.").arg(gone));
}

void frmMain::setupProjectAutosave() {
  // The callback lets autosave have the workspace reload the project. The object is parented to
  // the window.
  projectAutosave_ = new ProjectAutosave(app_.project, app_.ui, [this] { workspace_->ReloadProject(); }, this);
}

// Copies left by a session that did not end cleanly are asked about once the
// window shows.
void frmMain::setupRecovery() {
  recovery_ = new DocumentRecovery(*workspace_, recovery::defaultFolder(), this);
  // Each source document opened from now on is watched by recovery.
  connect(workspace_, &Workspace::sourceDocumentOpened, recovery_, &DocumentRecovery::watch);
  connect(recovery_, &DocumentRecovery::statusNote, this, [this](const QString& text) { statusPanels_->setText(text); });
  // With zero delay the offer runs from the event loop, after load() has finished, including any
  // session reopened there.
  QTimer::singleShot(0, recovery_, &DocumentRecovery::offerLeftCopies);
}

void frmMain::restorePosition() {
  // Where the window opens when nothing was saved: the middle of the screen.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  // LoadFormPosition gets the current size, 960 by 680 from the constructor, together with the
  // centred position above, and works from what position.ini holds for the object name frmMain.
  WidgetFormWindow window(*this);
  cInifile(programfolder::settingsFile(QStringLiteral("position.ini")), objectName())
      .LoadFormPosition(window, width(), height());
}

void frmMain::savePosition() {
  WidgetFormWindow window(*this);
  // Writes to the same file and object name that restorePosition reads.
  cInifile(programfolder::settingsFile(QStringLiteral("position.ini")), objectName()).SaveFormPosition(window);
}

void frmMain::setupDocumentTabs() {
  // The workspace must exist before everything below, which takes it by reference.
  workspace_ = new Workspace(app_, *this);
  setCentralWidget(workspace_->documentArea());
  connect(workspace_, &Workspace::editMenuRequested, this, &frmMain::popUpEditMenu);
  // Status text can arrive before setupToolbars has created the status panels, hence the null
  // check.
  connect(workspace_, &Workspace::statusTextChanged, this, [this](const QString& text) {
    if (!statusPanels_) return;
    statusPanels_->setText(text);
    // A scan holds the event loop: its text must show before it starts.
    statusBar()->repaint();
  });
  // Project menus follow the current project: they are enabled when a project is set and disabled
  // when it becomes null.
  connect(&app_.project, &ProjectModel::projectChanged, this,
          [this](cProject* project) { EnableProjectMenus(project != nullptr); });
  connect(workspace_, &Workspace::tabMenuRequested, this,
          [this](const QPoint& globalPos) { showDocumentTabMenu(*workspace_, globalPos); });
  // The property sheet is handed over as a factory, so the panel is built only when the workspace
  // first asks for it.
  workspace_->setPropertySheet([this] { return propertiesPanel(); });
  toolchain_ = new IdeToolchainHost(app_, *this, *workspace_);
  projectWindows_ = new ProjectWindows(*this, *workspace_, app_);
  // Search opens its panel through showPanel, which needs docking_; that exists by the time a
  // search runs, although it is made later in load().
  search_ = new SearchCommands(app_, *workspace_, [this] { showPanel(QStringLiteral("fSearch")); }, this);
  navigation_ = new NavigationCommands(
      app_, *workspace_, *search_, [this](const QString& text) { if (statusPanels_) statusPanels_->setText(text); }, this);
  connect(workspace_, &Workspace::sourceDocumentOpened, navigation_, &NavigationCommands::watch);
  // The locator jumps to a chosen symbol through navigation, so navigation_ is made first.
  locator_ = new LocatorCommands(app_, *workspace_, *this, [this](const QString& key) { navigation_->goToSymbol(key); });
  connect(toolchain_, &IdeToolchainHost::panelToFront, this, &frmMain::showPanel);
  // Changes in both the compiler state and the game state recompute which run commands are
  // enabled.
  connect(toolchain_, &IdeToolchainHost::compilerBusyChanged, this, &frmMain::enableRunCommands);
  connect(toolchain_, &IdeToolchainHost::gameRunningChanged, this, &frmMain::enableRunCommands);
}

// Compiling and running wait while the compiler runs; Stop is there while
// the compiler or a game runs.
void frmMain::enableRunCommands() {
  // Returns early until load() has built the menu, so toolchain signals before then change
  // nothing.
  if (!menu_) return;
  // Each key is switched on the menu and, once they exist, on the toolbars.
  const auto enable = [this](const char* key, bool enabled) {
    menu_->setEnabled(QString::fromLatin1(key), enabled);
    if (toolbars_) toolbars_->setCommandEnabled(QString::fromLatin1(key), enabled);
  };
  const bool compiling = toolchain_->isCompiling();
  for (const char* key : {cmd::mnuExecuteRun, cmd::mnuExecuteRunThis, cmd::mnuExecuteCompile}) enable(key, !compiling);
  enable(cmd::mnuExecuteStop, toolchain_->canStop());
}

void frmMain::popUpEditMenu(const QPoint& globalPos) {
  // Does nothing when the menu or its Edit submenu is missing.
  if (QMenu* edit = menu_ ? menu_->submenu(QString::fromLatin1(cmd::mnuEdit)) : nullptr) edit->popup(globalPos);
}

void frmMain::setupPluginItems() {
  plugins_ = std::make_unique<PluginHost>(*this, app_);
  plugins_->addMenuItems(*menu_);
  // Plugin menu items carry a ProgId; the dispatcher passes it here to run that plugin.
  commands_.setPluginHandler([this](const QString& progId) { plugins_->run(progId); });
}

void frmMain::setupRecentLists() {
  // Connected before the load below, so a change signalled while loading already refills the
  // recent menus.
  connect(&app_.recent, &RecentFiles::changed, this, [this] { recentmenus::fill(*menu_, app_.recent); });
  app_.recent.load(programfolder::settingsFile(QStringLiteral("recent.ini")));
  commands_.setRecentHandler(
      [this](const QString& key) { recentmenus::open(key, app_.recent, *workspace_, app_.ui); });
}

void frmMain::setupToolbars() {
  toolbars_ = new MainToolbars(*this, *menu_, [this](const QString& key) { runCommand(key); });
  // An empty path means no toolbar background image.
  toolbars_->build(app_.settings.toolbarStyle,
                   app_.settings.BitmapBacks ? programfolder::resource(QStringLiteral("resources/backrebar.bmp"))
                                             : QString());
  // The status panels are created only here, so code that can run earlier must check statusPanels_
  // for null.
  statusPanels_ = new MainStatusBar(*statusBar(), *workspace_);
}

void frmMain::setupDockingPanels() {
  docking_ = new DockingHost(*this);
  // Panels hidden behind others at start are built when first shown.
  docking_->setUp(programfolder::settingsFile(QStringLiteral("Config.ini")),
                  {{QStringLiteral("fTree"), makeInspectorPanel()},
                   {QStringLiteral("Form6"), projectWindows_->browser()}},
                  {{QStringLiteral("fOutput"), [this] { return toolchain_->compilePanel(); }},
                   {QStringLiteral("fDebug"), [this] { return toolchain_->debugPanel(); }},
                   {QStringLiteral("fErrors"), [this] { return toolchain_->errorsPanel(); }},
                   {QStringLiteral("fProperties"), [this] { return propertiesPanel(); }},
                   {QStringLiteral("fTodoList"), [this] { return todoListPanel(); }},
                   {QStringLiteral("fSearch"), [this] { return search_->panel(); }}});
  // The Panels submenu is filled only after every panel is registered with the docking host.
  if (QMenu* panels = menu_->submenu(QString::fromLatin1(cmd::mnuViewPanels))) fillPanelsMenu(*panels, *docking_);
}

// After the status panels: its line sits beside the first one.
void frmMain::setupLiveCheck() { liveCheck_ = new IdeLiveCheck(app_, *this, *workspace_, *toolchain_); }

frmProperties* frmMain::propertiesPanel() { return propertiesPanel_.get(); }

frmTodoList* frmMain::todoListPanel() { return todoList_.get(); }

Frm_tree* frmMain::makeInspectorPanel() {
  // Created once during setupDockingPanels; inspectorPanel() dereferences this pointer, so it must
  // not be called before then.
  inspectorPanel_ = new Frm_tree;
  connect(workspace_, &Workspace::programTreeChanged, inspectorPanel_, [this] {
    // Without an inspector the panel is given a default, empty InspectorTree.
    inspectorPanel_->showTree(app_.inspector ? app_.inspector->tree() : InspectorTree());
  });
  // Opening the file rescans and rebuilds the tree: not inside the tree's own click.
  connect(inspectorPanel_, &Frm_tree::declarationRequested, workspace_, &Workspace::openDeclaration,
          Qt::QueuedConnection);
  return inspectorPanel_;
}

void frmMain::registerCommands() {
  // Each command is keyed by its menu key; cMenu_Click and runCommand both look it up in this
  // dispatcher.
  commands_.add(QString::fromLatin1(cmd::mnuFileExit), [this] { close(); });
  commands_.add(QString::fromLatin1(cmd::mnuViewResetPanels), [this] { docking_->resetLayout(); });
  registerDocumentCommands(*this, *workspace_, app_);
  registerMapCommands(*this, *workspace_);
  projectWindows_->registerCommands(commands_);
  search_->registerCommands(commands_);
  locator_->registerCommands(commands_);
  navigation_->registerCommands(commands_);
  // The run commands act on the toolchain host and its current driver.
  commands_.add(QString::fromLatin1(cmd::mnuExecuteCompile), [this] { mnuExecuteCompile(*toolchain_, toolchain_->driver()); });
  commands_.add(QString::fromLatin1(cmd::mnuExecuteRun), [this] { mnuExecuteRun(*toolchain_, toolchain_->driver()); });
  commands_.add(QString::fromLatin1(cmd::mnuProjectDevList), [this] {
    todoListPanel()->openDeveloperList();
  });
  commands_.add(QString::fromLatin1(cmd::mnuExecuteRunThis), [this] { mnuExecuteRunThis(*toolchain_, toolchain_->driver()); });
  commands_.add(QString::fromLatin1(cmd::mnuExecuteStop), [this] { toolchain_->stop(); });
  commands_.add(QString::fromLatin1(cmd::mnuEditPreferences), [this] { showPreferences(); });
  commands_.add(QString::fromLatin1(cmd::mnuHelpAbout), [this] {
    // The about box is modal and lives on the stack only for this call.
    frmAbout about(this);
    about.exec();
  });
}

void frmMain::cMenu_Click(const QString& key, const QString& parentKey) { commands_.dispatch(key, parentKey); }

// Toolbar buttons carry only the key, so the parent key is looked up on the menu and the
// dispatcher sees the same pair a menu click sends.
void frmMain::runCommand(const QString& key) { commands_.dispatch(key, menu_ ? menu_->parentKey(key) : QString()); }

void frmMain::EnableProjectMenus(bool enabled) {
  // Before the menu exists this does nothing; load() calls it again once the menu is built.
  if (!menu_) return;
  for (const QString& key : projectCommandKeys()) menu_->setEnabled(key, enabled);
}

// One preferences window at a time: asking again brings it to the front.
void frmMain::showPreferences() {
  // preferences_ is a QPointer: once the window closes and WA_DeleteOnClose deletes it, the
  // pointer reads null and the next call builds a new window.
  if (!preferences_) {
    preferences_ = new frmPreferences(app_, this);
    preferences_->setAttribute(Qt::WA_DeleteOnClose);
    // Accepting the preferences makes the live check apply the new settings; this is connected
    // once per window.
    connect(preferences_, &QDialog::accepted, liveCheck_, &IdeLiveCheck::applySettings);
  }
  preferences_->show();
  preferences_->raise();
  preferences_->activateWindow();
}

// Null when no preferences window has been opened or the last one has closed.
frmPreferences* frmMain::preferences() const { return preferences_; }

void frmMain::closeTab() { workspace_->closeDocument(workspace_->activeDocument()); }

void frmMain::showPanel(const QString& key) { docking_->showPanel(key); }

void frmMain::openProjectProperties(bool modal) { projectWindows_->openProjectProperties(modal); }

void frmMain::savePanelLayout() {
  docking_->writeLayout(programfolder::settingsFile(QStringLiteral("Config.ini")));
}

void frmMain::askAboutUnsavedDocuments() {
  QList<frmDoc*> modified;
  QStringList names;
  // Only source documents are checked. Each dirty one is added to both modified and names, so row
  // i of the dialog is modified[i].
  for (frmDoc* doc : workspace_->sourceDocuments()) {
    if (!doc->IsDirty()) continue;
    modified << doc;
    // Untitled documents have no file name yet: they show their caption.
    names << (doc->filename().isEmpty() ? doc->captionText() : doc->filename());
  }
  // With nothing modified, CancelUnload keeps its value, which is false after closeEvent's reset.
  if (modified.isEmpty()) return;
  FrmSave dialog(names, this);
  // Set before the dialog, so a Cancel, which returns straight away, leaves the close refused.
  CancelUnload = true;
  const FrmSave::Choice choice = saveDialogRunner_(dialog);
  if (choice == FrmSave::Choice::Cancel) return;
  bool allSaved = true;
  // Rows the user did not tick are neither saved nor cleared.
  for (int row : dialog.checkedRows()) {
    frmDoc* doc = modified[row];
    // The save runs before the &&, so every ticked document is tried even after one has failed.
    // Any other choice than Cancel or SaveSelected clears the dirty flag of the ticked documents
    // without saving them.
    if (choice == FrmSave::Choice::SaveSelected)
      allSaved = doc->SaveDocument(false) && allSaved;
    else
      doc->setIsDirty(false);
  }
  // A ticked document that could not be saved keeps the program open.
  CancelUnload = !allSaved;
}

void frmMain::closeEvent(QCloseEvent* event) {
  // A running game that is not ended keeps the window open before anything is saved.
  if (!toolchain_->mayEndGameToClose()) {
    event->ignore();
    return;
  }
  // Position and panel layout are written even if a later step cancels the close.
  savePosition();
  savePanelLayout();
  askAboutUnsavedDocuments();
  // Reset at once, so the next close attempt starts clean.
  if (CancelUnload) {
    CancelUnload = false;
    event->ignore();
    return;
  }
  // The last session is recorded while the project and documents are still open.
  writeLastSession(programfolder::settingsFile(QStringLiteral("session.ini")), currentSession(app_, *workspace_));
  // A project that could not be saved keeps the program open.
  if (!workspace_->CloseProject()) {
    event->ignore();
    return;
  }
  // From here the close goes ahead: the game ends, the size floor is lifted and the document
  // windows close with the workspace marked as shutting down.
  toolchain_->endGame();
  setMinimumSize(0, 0);
  workspace_->setShuttingDown(true);
  workspace_->documentArea()->closeAllSubWindows();
  // Recovery ends its session last, after every document window has closed.
  recovery_->endSession();
  event->accept();
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  // Only drags that carry URLs are accepted; any other drag is not taken.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  // The workspace decides how each dropped file is opened.
  workspace_->openDroppedFiles(event->mimeData()->urls());
  event->acceptProposedAction();
}
