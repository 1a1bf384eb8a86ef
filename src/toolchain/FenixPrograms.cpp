/*
 * Locates the Fenix compiler or interpreter. It tries a fixed list of names in a chosen folder,
 * where any regular file is accepted, then a shorter list on a colon-separated search path, where
 * only executable regular files count. fenixProgram passes in the folder picked by the settings or
 * the project, and the PATH taken from the environment.
 */
#include "toolchain/FenixPrograms.h"

#include <QFileInfo>
#include <QStringList>

namespace {

QStringList namesInFolder(FenixTool tool) {
  if (tool == FenixTool::Compiler) return {"fxc", "fxc.exe", "fenix-fxc"};
  return {"fxi", "fxi.exe", "fenix-fxi"};
}

QStringList namesOnPath(FenixTool tool) {
  if (tool == FenixTool::Compiler) return {"fxc", "fenix-fxc"};
  return {"fxi", "fenix-fxi"};
}

// The folder the user named holds the program even when it is not marked
// executable: starting it then says why it fails.
QString inFolder(const QString& folder, const QString& name) {
  const QString path = folder + '/' + name;
  return QFileInfo(path).isFile() ? path : QString();
}

QString onSearchPath(const QString& searchPath, const QString& name) {
  // Empty parts are skipped, so "::" or a trailing ':' adds no folder, and an empty searchPath
  // finds nothing.
  for (const QString& folder : searchPath.split(':', Qt::SkipEmptyParts)) {
    const QFileInfo candidate(folder + '/' + name);
    if (candidate.isFile() && candidate.isExecutable()) return candidate.filePath();
  }
  return {};
}

}  // namespace

QString systemSearchPath() { return qEnvironmentVariable("PATH"); }

QString findFenixProgram(FenixTool tool, const QString& folder, const QString& searchPath) {
  // A blank or whitespace-only folder goes straight to the search path.
  if (!folder.trimmed().isEmpty()) {
    for (const QString& name : namesInFolder(tool))
      if (QString found = inFolder(folder, name); !found.isEmpty()) return found;
  }
  for (const QString& name : namesOnPath(tool))
    if (QString found = onSearchPath(searchPath, name); !found.isEmpty()) return found;
  return {};
}

QString fenixProgram(FenixTool tool, const FenixSettings& settings, const OptionalProject& project) {
  return findFenixProgram(tool, fenixFolder(settings, project));
}
