#include "toolchain/ToolchainSettings.h"

#include "base/BooleanSetting.h"
#include "base/Paths.h"
#include "base/ProgramFolder.h"
#include "base/cInifile.h"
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

namespace {

QString readRunSetting(const QString& key, const QString& fallback) {
  return cInifile(programfolder::settingsFile(QStringLiteral("Config.ini")), QStringLiteral("Run")).read(key, fallback);
}

bool readRunFlag(const QString& key, const QString& fallback) {
  return readBooleanSettingText(readRunSetting(key, fallback)).value_or(false);
}

}  // namespace

FenixSettings readFenixSettings() {
  FenixSettings settings;
  settings.FenixPath = readRunSetting(QStringLiteral("FenixPath"), QStringLiteral(" "));
  settings.Debug = readRunFlag(QStringLiteral("Debug"), QStringLiteral("1"));
  settings.Filter = readRunFlag(QStringLiteral("Filter"), QStringLiteral("0"));
  settings.DoubleBuffer = readRunFlag(QStringLiteral("DoubleBuffer"), QStringLiteral("0"));
  return settings;
}

bool readSaveOnExecute() { return readRunFlag(QStringLiteral("SaveOnExecute"), QStringLiteral("0")); }

QString fenixFolder(const FenixSettings& settings, const OptionalProject& project) {
  if (project && project->useOtherFenix && !project->fenixDir.isEmpty()) return project->fenixDir;
  return settings.FenixPath;
}

QString outputFolder(const QString& sourceFile, const OptionalProject& project) {
  if (project && !project->compilationDir.isEmpty()) return project->absolutePath(project->compilationDir);
  return paths::folderOf(sourceFile);
}
