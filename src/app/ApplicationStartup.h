/*
 * Declares the concrete start-up steps: each override of StartupSteps is one step, and the object
 * keeps what the steps share between calls, namely the application context, the command line, the
 * splash window and the main window. Both windows are held by unique_ptr, so this object owns them
 * until the main window is taken. The forward declarations keep the window headers out of this
 * one.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "app/StartupSequence.h"
#include "plugins/ComponentRegistration.h"

struct AppContext;
class frmMain;
class frmSplash;

// The program's own start-up steps, run in order by runStartupSequence.
class ApplicationStartup : public StartupSteps {
 public:
  ApplicationStartup(AppContext& app, QString commandLine);
  ~ApplicationStartup() override;

  // The main window once loaded; owned by the caller from then on.
  std::unique_ptr<frmMain> takeMainWindow();
  // Borrowed pointer: the splash stays owned by this object, and the pointer is null whenever
  // splash_ holds none.
  frmSplash* splash() const { return splash_.get(); }

  void showSplash() override;
  void setSplashMessage(const QString& text) override;
  void letInterfaceCatchUp() override;
  bool loadLanguageDefinition() override;
  void readSettings() override;
  void registerComponents() override;
  void registerPlugins() override;
  void buildColourTables() override;
  bool isAssociated(const QString& extension, const QString& typeName) override;
  QString askFileRegisterSetting() override;
  void showAssociationDialog() override;
  void applyMenuStyles() override;
  void loadMainWindow() override;
  void closeSplash() override;
  void showMainWindow() override;

 private:
  QStringList registerFolder(const QString& name, components::Folder kind);

  // A reference, so the context must outlive this object.
  AppContext& app_;
  QString commandLine_;
  std::unique_ptr<frmSplash> splash_;
  std::unique_ptr<frmMain> mainWindow_;
};
