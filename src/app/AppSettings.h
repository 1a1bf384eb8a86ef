#pragma once

#include <QString>

#include "toolchain/RunSettings.h"

// The application settings held in memory for the whole run.
struct AppSettings {
  // FenixPath, Debug, Filter and DoubleBuffer; SaveOnExecute is read again
  // by every compilation.
  RunSettings run;
  bool XPStyle = false;
  bool BitmapBacks = false;
  // The background check of the program while typing ("Editor"/"CheckAsYouType").
  bool checkAsYouType = true;
  // What was open at the last clean exit comes back at a start without a
  // file to open ("General"/"ReopenLastSession").
  bool reopenLastSession = true;
  // Derived from XPStyle at start-up; they never change afterwards.
  int menuStyle = 0;
  int toolbarStyle = 0;
};

// Reads the settings from Config.ini in their order ("Appearance", "Run",
// then "Editor"). A key whose text is not a boolean leaves its setting as it
// was; the other keys are still read.
void readAppSettings(const QString& configFile, AppSettings& settings);

// menu style 1 and toolbar style 2 with the XP look, else 0 and 0.
void applyMenuStyles(AppSettings& settings);
