#pragma once

#include <QString>

// Where the program finds its shipped files and keeps its settings files.
namespace programfolder {

// The folder of the executable, or $CORVANE_HOME when set. No trailing slash.
QString path();

// A shipped file or folder such as "Help/fdl.lan", matched without regard to
// letter case, first in the program folder and then in ../share/corvane beside
// the executable. Returns the existing path, or the program-folder spelling
// when nothing exists.
QString resource(const QString& relative);

// A settings file such as "Config.ini": in the program folder when it is
// writable, else in $XDG_CONFIG_HOME/corvane.
QString settingsFile(const QString& fileName);

// Looks up each component of `relative` below `base` without regard to case.
// Returns the existing path, or an empty text when some component is missing.
QString findCaseInsensitive(const QString& base, const QString& relative);

}  // namespace programfolder
