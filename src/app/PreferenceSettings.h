#pragma once

#include <QString>

#include "toolchain/RunSettings.h"

// The nine Config.ini values the preferences dialog shows, as it reads them.
// A boolean whose text is neither a number nor True/False keeps the initial
// value given here: the dialog's boxes start ticked for the XP look and the
// debug mode.
struct PreferenceSettings {
  bool askFileRegister = true;  // "General" AskFileRegister: ticked unless exactly "NO"
  bool xpStyle = true;          // "Appearance" XPStyle
  bool bitmapBacks = false;     // "Appearance" BitmapBacks
  RunSettings run{.Debug = true};  // "Run"
  bool checkAsYouType = true;   // "Editor" CheckAsYouType
  bool reopenLastSession = true;  // "General" ReopenLastSession

  bool operator==(const PreferenceSettings&) const = default;
};

PreferenceSettings readPreferenceSettings(const QString& configFile);

// Writes all nine keys (booleans as "True"/"False", AskFileRegister as
// "YES"/"NO"). Returns false when any write failed; the others are still written.
bool writePreferenceSettings(const QString& configFile, const PreferenceSettings& settings);
