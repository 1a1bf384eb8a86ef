/*
 * Turns a cProject into plain ToolchainProject values, and picks the Fenix folder and the output
 * folder, with the project's values taking precedence when set.
 */
#include "toolchain/ToolchainSettings.h"

#include "base/Paths.h"
#include "project/ProjectPaths.h"
#include "project/cProject.h"

QString ToolchainProject::folder() const { return paths::folderOf(filename); }

ToolchainProject toolchainProjectOf(const cProject& project) {
  return ToolchainProject{project.filename(),      project.compilationDir(), project.mainSource(),
                          project.useOtherFenix(), project.fenixDir(),       project.compilerArguments()};
}

QString ToolchainProject::absolutePath(const QString& projectPath) const {
  return projectpaths::absolute(folder(), projectPath);
}

QString fenixFolder(const RunSettings& settings, const OptionalProject& project) {
  // Ticking useOtherFenix without naming a folder falls back to the application's path.
  if (project && project->useOtherFenix && !project->fenixDir.isEmpty()) return project->fenixDir;
  return settings.FenixPath;
}

QString outputFolder(const QString& sourceFile, const OptionalProject& project) {
  // The stored compilation folder may be relative, and is resolved against the project file's
  // folder.
  if (project && !project->compilationDir.isEmpty()) return project->absolutePath(project->compilationDir);
  return paths::folderOf(sourceFile);
}
