#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "corvane/plugin.h"

// The plug-ins of the Plugins folder: found at main-window set-up, run from
// their menu items. A plug-in is loaded into this process; libraries whose
// registration failed are never loaded.
namespace plugins {

struct Plugin {
  QString progId;   // "<name>.clsPluginInterface", the menu item's key
  QString path;     // the library file
  QString caption;  // what Identify answered
};

// The ProgID of a plug-in file: the name without ".so", then ".clsPluginInterface".
QString progIdOf(const QString& fileName);

// Every file of `folderPath` whose name ends with ".so" exactly, except the
// `refused` ones, that loads and answers Identify, in name order.
QList<Plugin> findPlugins(const QString& folderPath, const QStringList& refused);

// Loads the plug-in and calls its Run. Nothing when it cannot be loaded or
// lacks Run; otherwise the text it returned (possibly empty).
std::optional<QString> runPlugin(const QString& path, const CorvaneMainWindow& window);

}  // namespace plugins
