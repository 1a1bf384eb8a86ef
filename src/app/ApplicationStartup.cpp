#include "app/ApplicationStartup.h"

#include <QCoreApplication>

#include "app/AppContext.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "base/ProgramFolder.h"
#include "base/cInifile.h"

ApplicationStartup::ApplicationStartup(AppContext& app, QString commandLine)
    : app_(app), commandLine_(std::move(commandLine)) {}

ApplicationStartup::~ApplicationStartup() = default;

std::unique_ptr<frmMain> ApplicationStartup::takeMainWindow() { return std::move(mainWindow_); }

void ApplicationStartup::showSplash() {
  splash_ = std::make_unique<frmSplash>();
  splash_->show();
}

void ApplicationStartup::setSplashMessage(const QString& text) {
  if (splash_) splash_->SetSplashMessage(text);
}

void ApplicationStartup::letInterfaceCatchUp() { QCoreApplication::processEvents(); }

bool ApplicationStartup::loadLanguageDefinition() {
  app_.language = LoadLanguageDefinition(app_.ui, app_.languages);
  return app_.language.has_value();
}

void ApplicationStartup::readSettings() {
  readAppSettings(programfolder::settingsFile(QStringLiteral("Config.ini")), app_.settings);
}

// Component libraries and plug-ins arrive with plug-in support.
void ApplicationStartup::registerComponents() {}
void ApplicationStartup::registerPlugins() {}

void ApplicationStartup::buildColourTables() { app_.colourTables = std::make_unique<const ColourTables>(); }

// File associations arrive with the preferences; until then nothing is asked.
bool ApplicationStartup::isAssociated(const QString&, const QString&) { return true; }

QString ApplicationStartup::askFileRegisterSetting() {
  const cInifile general(programfolder::settingsFile(QStringLiteral("Config.ini")), QStringLiteral("General"));
  return general.read(QStringLiteral("AskFileRegister"), QStringLiteral("YES"));
}

void ApplicationStartup::showAssociationDialog() {}

void ApplicationStartup::applyMenuStyles() { ::applyMenuStyles(app_.settings); }

void ApplicationStartup::loadMainWindow() {
  mainWindow_ = std::make_unique<frmMain>(app_);
  mainWindow_->load(commandLine_);
}

void ApplicationStartup::closeSplash() { splash_.reset(); }

void ApplicationStartup::showMainWindow() {
  if (mainWindow_) mainWindow_->show();
}
