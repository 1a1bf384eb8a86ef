#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>

#include "app/AppContext.h"
#include "app/AppVersion.h"
#include "app/MainMenu.h"
#include "app/MenuDefinition.h"
#include "app/WidgetFormWindow.h"
#include "base/ProgramFolder.h"

namespace {

// The size the window is designed for; it never opens smaller.
constexpr int kDesignWidth = 960;
constexpr int kDesignHeight = 680;

// Paths that do not exist have no long form.
QString LongPathName(const QString& path) { return QFileInfo::exists(path) ? path : QString(); }

}  // namespace

frmMain::frmMain(AppContext& app, QWidget* parent) : QMainWindow(parent), app_(app) {
  setObjectName(QStringLiteral("frmMain"));
  resize(kDesignWidth, kDesignHeight);
}

frmMain::~frmMain() = default;

void frmMain::load(const QString& commandLine) {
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
  if (!commandLine.isEmpty()) OpenByExtension(LongPathName(commandLine));
}

void frmMain::restorePosition() {
  app_.ini.setPath(programfolder::settingsFile(QStringLiteral("position.ini")));
  app_.ini.setSection(objectName());
  WidgetFormWindow window(*this);
  app_.ini.LoadFormPosition(window, width(), height());
}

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
}

// Plug-in items of the Plugins menu come with plug-in support.
void frmMain::setupPluginItems() {}

// The two recent submenus are filled when the recent list arrives.
void frmMain::setupRecentLists() {}

// The three toolbars and the status bar come with their own subsystem.
void frmMain::setupToolbars() {}

// The seven docked panels come with the document and panel work.
void frmMain::setupDockingPanels() {}

void frmMain::registerCommands() { commands_.add(QStringLiteral("mnuFileExit"), [this] { close(); }); }

void frmMain::cMenu_Click(const QString& key, const QString& parentKey) { commands_.dispatch(key, parentKey); }

void frmMain::runCommand(const QString& key) { commands_.dispatch(key, menu_ ? menu_->parentKey(key) : QString()); }

void frmMain::EnableProjectMenus(bool enabled) {
  for (const QString& key : projectCommandKeys()) menu_->setEnabled(key, enabled);
}

// Opening by kind arrives with the document windows; until then nothing opens.
void frmMain::OpenByExtension(const QString&) {}

void frmMain::closeEvent(QCloseEvent* event) {
  savePosition();
  event->accept();
}
