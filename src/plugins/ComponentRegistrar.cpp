/*
 * Registers the shared libraries of a folder one at a time, in name order, through the probe
 * process. Each file's lower-cased name goes to the splash; its result code becomes a user message
 * when one exists; names whose code is not Registered are gathered for the caller.
 */
#include "plugins/ComponentRegistrar.h"

#include <QDir>

#include "base/UserInterface.h"

QStringList libraryFiles(const QString& folderPath) {
  QStringList libraries;
  const QStringList names = QDir(folderPath).entryList(QDir::Files, QDir::Name);
  for (const QString& name : names)
    if (name.toLower().endsWith(QLatin1String(".so"))) libraries << name;
  return libraries;
}

QStringList ComponentRegistrar::registerFolder(const QString& folderPath, components::Folder kind) {
  // The prefix is joined straight to the name: the Related one ends in a space, the Plugins one
  // does not.
  const QString splashPrefix = kind == components::Folder::Related ? QStringLiteral("Registering ")
                                                                   : QStringLiteral("Registering Plug-in");
  QStringList failed;
  for (const QString& name : libraryFiles(folderPath)) {
    if (progress_) progress_(splashPrefix + name.toLower());
    // The file as listed: a lower-cased name would name a missing file here.
    const int code = components::isolatedRegister(folderPath + QLatin1Char('/') + name, probe_, limit_);
    // Timeouts and crashes count as failures here and also get a message below.
    if (code != components::Registered) failed << name;
    const QString message = components::registrationMessage(code, kind);
    if (!message.isEmpty()) ui_.message(message, MsgIcon::None, MsgButtons::Ok);
  }
  return failed;
}
