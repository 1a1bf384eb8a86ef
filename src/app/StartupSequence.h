#pragma once

#include <QString>

// The steps of start-up, each a hook the application fills in. Kept apart
// from the order so that the order can be checked on its own.
class StartupSteps {
 public:
  virtual ~StartupSteps() = default;
  virtual void showSplash() = 0;
  virtual void setSplashMessage(const QString& text) = 0;
  // Lets the window system repaint the splash window.
  virtual void letInterfaceCatchUp() = 0;
  // Loads Help/fdl.lan; false when the program must end.
  virtual bool loadLanguageDefinition() = 0;
  virtual void readSettings() = 0;
  virtual void registerComponents() = 0;
  virtual void registerPlugins() = 0;
  virtual void buildColourTables() = 0;
  virtual bool isAssociated(const QString& extension, const QString& typeName) = 0;
  virtual QString askFileRegisterSetting() = 0;
  virtual void showAssociationDialog() = 0;
  virtual void applyMenuStyles() = 0;
  virtual void loadMainWindow() = 0;
  virtual void closeSplash() = 0;
  virtual void showMainWindow() = 0;
};

// Runs start-up in its fixed order. Every step is guarded on its own: a step
// that throws is abandoned and start-up goes on with the next one. Returns
// false when the program must end (no language definition).
bool runStartupSequence(StartupSteps& steps);
