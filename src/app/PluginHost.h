#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "corvane/plugin.h"
#include "plugins/PluginLibrary.h"

struct AppContext;
class frmMain;
class MainMenu;

// The plug-ins as the main window sees them: one item each in the Plugins
// menu, and the main window's operations handed to them when they run.
class PluginHost {
 public:
  PluginHost(frmMain& window, AppContext& app);

  // Adds one item per plug-in of the program folder's Plugins folder.
  void addMenuItems(MainMenu& menu);
  // Runs the plug-in of a menu key; a non-empty answer is shown to the user.
  void run(const QString& progId);

  const QList<plugins::Plugin>& plugins() const { return plugins_; }
  frmMain& window() { return window_; }

 private:
  CorvaneMainWindow operations();

  frmMain& window_;
  AppContext& app_;
  QList<plugins::Plugin> plugins_;
  QByteArray activePath_;  // keeps activeDocumentPath's answer alive
};
