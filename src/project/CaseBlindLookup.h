#pragma once

#include <QString>
#include <QStringList>

namespace projectpaths {

// The files that `absolutePath` names when the letter case of its names is
// ignored, as Windows does. Names above the nearest folder that `absolutePath`
// shares with `knownFolder` (an existing folder, the project's) are taken as
// they are. Stops after `limit` files: callers only need to know whether one
// file matches.
QStringList filesIgnoringCase(const QString& knownFolder, const QString& absolutePath, int limit = 2);

}  // namespace projectpaths
