/*
 * Builds and runs the program's single top-level window. The constructor only sizes the window and
 * installs the default save-dialog runner; load does the rest in a fixed order, from restoring the
 * saved position to creating the tabbed document area, the menu, the commands and the docked
 * panels. Menu clicks and runCommand both go through one CommandDispatcher keyed by menu key. On
 * close, the position and panel layout are saved first, then the user is asked about modified
 * documents and the project, and the close is accepted only when neither answer cancels it.
 * CancelUnload carries the prompt's answer into closeEvent, which resets it.
 */
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTabBar>

#include "app/AppContext.h"
#include "app/AppVersion.h"
#include "app/DockingHost.h"
#include "app/DocumentCommands.h"
#include "app/DocumentTabMenu.h"
#include "app/IdeToolchainHost.h"
#include "app/MainMenu.h"
#include "app/MenuDefinition.h"
#include "app/WidgetFormWindow.h"
#include "app/Workspace.h"
#include "base/Paths.h"
#include "base/ProgramFolder.h"
#include "editor/frmDoc.h"
#include "toolchain/ExecuteCommands.h"
#include "toolchain/ui/OutputPanel.h"

namespace {

// The size the window is designed for; it never opens smaller.
constexpr int kDesignWidth = 960;
constexpr int kDesignHeight = 680;

}  // namespace

frmMain::frmMain(AppContext& app, QWidget* parent) : QMainWindow(parent), app_(app) {
  setObjectName(QStringLiteral("frmMain"));
  setAcceptDrops(true);
  resize(kDesignWidth, kDesignHeight);
  // askAboutUnsavedDocuments shows the dialog only through this callable; the default runs it
  // modally and returns the button the user chose.
  saveDialogRunner_ = [](FrmSave& dialog) {
    dialog.exec();
    return dialog.choice();
  };
}

frmMain::~frmMain() = default;

void frmMain::load(const QString& commandLine) {
  // The order matters. setupDocumentTabs creates workspace_ and toolchain_, which registerCommands
  // and setupDockingPanels dereference, and the menu must exist before its clicked signal is
  // connected.
  setMinimumSize(kMinTrackWidth, kMinTrackHeight);
  setWindowTitle(mainWindowCaption());
  restorePosition();
  setupDocumentTabs();
  menu_ = new MainMenu(menuBar());
  menu_->build();
  connect(menu_, &MainMenu::clicked, this, &frmMain::cMenu_Click);
  registerCommands();
  setupPluginItems();
  setupRecentLists();
  setupToolbars();
  setupDockingPanels();
  // The whole command-line text is taken as one path, turned into its long form and opened by
  // extension once the workspace exists.
  if (!commandLine.isEmpty()) OpenByExtension(paths::LongPathName(commandLine));
}

void frmMain::restorePosition() {
  // Where the window opens when nothing was saved: the middle of the screen.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  // The ini path and section must be set before LoadFormPosition reads; the section is the
  // window's object name, frmMain, so the centred position above applies only when nothing is
  // stored there.
  app_.ini.setPath(programfolder::settingsFile(QStringLiteral("position.ini")));
  app_.ini.setSection(objectName());
  WidgetFormWindow window(*this);
  app_.ini.LoadFormPosition(window, width(), height());
}

// Writes to the same file and section that restorePosition reads, so the next start reopens the
// window where it closed.
void frmMain::savePosition() {
  app_.ini.setPath(programfolder::settingsFile(QStringLiteral("position.ini")));
  app_.ini.setSection(objectName());
  WidgetFormWindow window(*this);
  app_.ini.SaveFormPosition(window);
}

void frmMain::setupDocumentTabs() {
  documentArea_ = new QMdiArea(this);
  documentArea_->setObjectName(QStringLiteral("m_cMDITabs"));
  documentArea_->setViewMode(QMdiArea::TabbedView);
  documentArea_->setTabsClosable(true);
  documentArea_->setTabsMovable(true);
  documentArea_->setDocumentMode(true);
  documentArea_->setBackground(QColor(0xd9, 0xdc, 0xe1));
  setCentralWidget(documentArea_);
  // The workspace and the toolchain host are created right after the area that shows their
  // documents, and both take this window by reference.
  workspace_ = new Workspace(app_, *this);
  toolchain_ = new IdeToolchainHost(app_, *this, *workspace_);
  // The tab bar is an internal child of QMdiArea; if it is not found, the tabs simply get no
  // context menu.
  if (auto* tabs = documentArea_->findChild<QTabBar*>()) {
    tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    tabs->setExpanding(false);
    connect(tabs, &QWidget::customContextMenuRequested, this, [this, tabs](const QPoint& pos) {
      const int index = tabs->tabAt(pos);
      // A right-click on a tab activates that tab first, so the menu acts on its document. A click
      // on empty bar space keeps the current tab and still shows the menu.
      if (index >= 0) tabs->setCurrentIndex(index);
      showDocumentTabMenu(*workspace_, tabs->mapToGlobal(pos));
    });
  }
}

// Plug-in items of the Plugins menu come with plug-in support.
void frmMain::setupPluginItems() {}

// The two recent submenus are filled when the recent list arrives.
void frmMain::setupRecentLists() {}

// The three toolbars and the status bar come with their own subsystem.
void frmMain::setupToolbars() {}

void frmMain::setupDockingPanels() {
  docking_ = new DockingHost(*this);
  // Panel layout lives in Config.ini, while the window position lives in position.ini. Each name
  // is paired with the toolchain panel docked under it.
  app_.ini.setPath(programfolder::settingsFile(QStringLiteral("Config.ini")));
  docking_->setUp(app_.ini, {{QStringLiteral("fOutput"), toolchain_->compilePanel()},
                             {QStringLiteral("fDebug"), toolchain_->debugPanel()},
                             {QStringLiteral("fErrors"), toolchain_->errorsPanel()}});
}

void frmMain::registerCommands() {
  // Each key maps to a callable that dispatch runs later. The execute commands fetch the toolchain
  // host's driver when they run, not when they are registered.
  commands_.add(QStringLiteral("mnuFileExit"), [this] { close(); });
  registerDocumentCommands(*this, *workspace_, app_);
  commands_.add(QStringLiteral("mnuExecuteCompile"), [this] { mnuExecuteCompile(*toolchain_, toolchain_->driver()); });
  commands_.add(QStringLiteral("mnuExecuteRun"), [this] { mnuExecuteRun(*toolchain_, toolchain_->driver()); });
  commands_.add(QStringLiteral("mnuExecuteRunThis"), [this] { mnuExecuteRunThis(*toolchain_, toolchain_->driver()); });
}

void frmMain::cMenu_Click(const QString& key, const QString& parentKey) { commands_.dispatch(key, parentKey); }

// Before load has built the menu, the parent key is passed empty.
void frmMain::runCommand(const QString& key) { commands_.dispatch(key, menu_ ? menu_->parentKey(key) : QString()); }

void frmMain::EnableProjectMenus(bool enabled) {
  // Does nothing until load has built the menu.
  if (!menu_) return;
  for (const QString& key : projectCommandKeys()) menu_->setEnabled(key, enabled);
}

void frmMain::OpenByExtension(const QString& path) { workspace_->OpenByExtension(path); }

void frmMain::closeTab() { workspace_->closeDocument(workspace_->activeDocument()); }

void frmMain::showPanel(const QString& key) { docking_->showPanel(key); }

// The project properties dialog arrives with the project windows.
void frmMain::openProjectProperties(bool) {}

void frmMain::savePanelLayout() {
  app_.ini.setPath(programfolder::settingsFile(QStringLiteral("Config.ini")));
  docking_->writeLayout(app_.ini);
}

void frmMain::askAboutUnsavedDocuments() {
  // The modified documents and their names are collected in the same order, so a ticked row index
  // in the dialog maps straight to modified[row].
  QList<frmDoc*> modified;
  QStringList names;
  for (frmDoc* doc : workspace_->sourceDocuments()) {
    if (!doc->IsDirty()) continue;
    modified << doc;
    // Untitled documents have no file name yet: they show their caption.
    names << (doc->filename().isEmpty() ? doc->captionText() : doc->filename());
  }
  // With nothing modified, CancelUnload is left as it was and the close goes on.
  if (modified.isEmpty()) return;
  FrmSave dialog(names, this);
  // Set before the dialog runs, so a Cancel return leaves the close cancelled.
  CancelUnload = true;
  const FrmSave::Choice choice = saveDialogRunner_(dialog);
  if (choice == FrmSave::Choice::Cancel) return;
  bool allSaved = true;
  // Unticked rows are left alone. With SaveSelected, each ticked document is saved. With any other
  // choice, ticked documents are only marked clean, so their changes are dropped for the close.
  for (int row : dialog.checkedRows()) {
    frmDoc* doc = modified[row];
    // SaveDocument is called before && is evaluated, so every ticked document is tried even after
    // an earlier save failed.
    if (choice == FrmSave::Choice::SaveSelected)
      allSaved = doc->SaveDocument(false) && allSaved;
    else
      doc->setIsDirty(false);
  }
  // A ticked document that could not be saved keeps the program open.
  CancelUnload = !allSaved;
}

void frmMain::closeEvent(QCloseEvent* event) {
  // Position and layout are written before the prompts, so they are saved even when the close is
  // then cancelled.
  savePosition();
  savePanelLayout();
  askAboutUnsavedDocuments();
  if (CancelUnload) {
    // Reset so the next close attempt does not start with a stale cancel.
    CancelUnload = false;
    event->ignore();
    return;
  }
  // A project that could not be saved keeps the program open.
  if (!workspace_->CloseProject()) {
    event->ignore();
    return;
  }
  // Past this point the close is final: the minimum size is dropped, the workspace is told it is
  // shutting down, and then every document window is closed.
  setMinimumSize(0, 0);
  workspace_->setShuttingDown(true);
  documentArea_->closeAllSubWindows();
  event->accept();
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
  // Only drags that carry URLs are accepted; dropEvent then opens the local files among them.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event) {
  openDroppedFiles(event->mimeData()->urls());
  event->acceptProposedAction();
}

void frmMain::openDroppedFiles(const QList<QUrl>& urls) {
  // URLs that are not local files are skipped without notice.
  for (const QUrl& url : urls)
    if (url.isLocalFile()) OpenByExtension(url.toLocalFile());
}
