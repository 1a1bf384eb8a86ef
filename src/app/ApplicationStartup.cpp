/*
 * Carries out the start-up steps over one AppContext, one method per step, called by the owner of
 * this object. The steps are: splash screen, language definition, settings and file associations,
 * registration of related components and plug-ins, colour tables, the file-type question and the
 * main window. The splash only reports progress and goes away with closeSplash. The built main
 * window is handed over through takeMainWindow.
 */
#include "app/ApplicationStartup.h"

#include <QCoreApplication>

#include "app/AppContext.h"
#include "app/AssociationChanges.h"
#include "app/XdgFileAssociations.h"
#include "app/frmMain.h"
#include "app/frmRegisterFiletypes.h"
#include "app/frmSplash.h"
#include "base/ProgramFolder.h"
#include "base/ui/ApplicationStyle.h"
#include "base/ui/DeferredIcon.h"
#include "base/ui/FirstPaint.h"
#include "base/cInifile.h"
#include "plugins/ComponentRegistrar.h"

ApplicationStartup::ApplicationStartup(AppContext& app, QString commandLine)
    : app_(app), commandLine_(std::move(commandLine)) {}

ApplicationStartup::~ApplicationStartup() = default;

// After this, mainWindow_ is empty, so showMainWindow returns at once.
std::unique_ptr<frmMain> ApplicationStartup::takeMainWindow() { return std::move(mainWindow_); }

void ApplicationStartup::showSplash() {
  splash_ = std::make_unique<frmSplash>();
  splash_->show();
}

void ApplicationStartup::setSplashMessage(const QString& text) {
  // Does nothing before showSplash or after closeSplash, so the registrar's progress callback may
  // fire at any point.
  if (splash_) splash_->SetSplashMessage(text);
}

// Handles pending events so the splash repaints its message during long blocking steps.
void ApplicationStartup::letInterfaceCatchUp() { QCoreApplication::processEvents(); }

bool ApplicationStartup::loadLanguageDefinition() {
  // The optional is stored even when empty; the boolean tells the caller whether a definition was
  // found.
  app_.language = LoadLanguageDefinition(app_.ui, app_.languages);
  return app_.language.has_value();
}

void ApplicationStartup::readSettings() {
  readAppSettings(programfolder::settingsFile(QStringLiteral("Config.ini")), app_.settings);
  // The lambda reopens Config.ini on every call, so the configured interpreter is read when
  // associations need it, not fixed at start-up.
  app_.associations = std::make_shared<XdgFileAssociations>(QCoreApplication::applicationFilePath(), [] {
    return configuredInterpreter(programfolder::settingsFile(QStringLiteral("Config.ini")));
  });
}

void ApplicationStartup::registerComponents() { registerFolder(QStringLiteral("Related"), components::Folder::Related); }

void ApplicationStartup::registerPlugins() {
  // Failed plug-ins are kept in the context so they are never loaded afterwards.
  app_.refusedPlugins = registerFolder(QStringLiteral("Plugins"), components::Folder::Plugins);
}

QStringList ApplicationStartup::registerFolder(const QString& name, components::Folder kind) {
  // Each registrar message goes to the splash, then events are processed so it shows at once.
  ComponentRegistrar registrar(app_.ui, components::defaultProbePath(), [this](const QString& text) {
    setSplashMessage(text);
    letInterfaceCatchUp();
  });
  // Only the program folder's own folder: registering a library runs its code.
  return registrar.registerFolder(programfolder::resource(name), kind);
}

void ApplicationStartup::buildColourTables() { app_.colourTables = std::make_unique<const ColourTables>(); }

// The extension names its type: the type name adds nothing here.
bool ApplicationStartup::isAssociated(const QString& extension, const QString&) {
  return app_.associations->isRegistered(extension);
}

QString ApplicationStartup::askFileRegisterSetting() {
  const cInifile general(programfolder::settingsFile(QStringLiteral("Config.ini")), QStringLiteral("General"));
  return general.read(QStringLiteral("AskFileRegister"), QStringLiteral("YES"));
}

void ApplicationStartup::showAssociationDialog() {
  frmRegisterFiletypes dialog(*app_.associations, app_.ui, programfolder::settingsFile(QStringLiteral("Config.ini")));
  // The splash screen stays above other windows and would hide the question.
  if (splash_) splash_->hide();
  // exec blocks until the user answers; only then does the splash come back.
  dialog.exec();
  if (splash_) splash_->show();
}

void ApplicationStartup::applyMenuStyles() { ::applyMenuStyles(app_.settings); }

void ApplicationStartup::loadMainWindow() {
  mainWindow_ = std::make_unique<frmMain>(app_);
  mainWindow_->load(commandLine_);
}

void ApplicationStartup::closeSplash() { splash_.reset(); }

void ApplicationStartup::showMainWindow() {
  if (!mainWindow_) return;
  // Both first-paint hooks are set before show, so the first paint is caught, the deferred icons
  // are released and animations resume.
  deferredicon::releaseAfterFirstPaint(*mainWindow_);
  firstpaint::whenFirstPainted(*mainWindow_, [] {
    if (ApplicationStyle* style = ApplicationStyle::current()) style->holdAnimations(false);
  });
  mainWindow_->show();
}
