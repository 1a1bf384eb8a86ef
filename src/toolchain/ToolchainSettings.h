#pragma once

#include <QString>
#include <optional>

#include "toolchain/RunSettings.h"

// What the toolchain needs of the open project, as plain values.
struct ToolchainProject {
  QString filename;  // absolute path of the project file
  QString compilationDir;
  QString mainSource;
  bool useOtherFenix = false;
  QString fenixDir;
  QString compilerArguments;

  QString folder() const;
  // A stored project path made absolute against the project folder.
  QString absolutePath(const QString& projectPath) const;
};

using OptionalProject = std::optional<ToolchainProject>;

class cProject;
// What the toolchain needs of an open project.
ToolchainProject toolchainProjectOf(const cProject& project);

// The folder the Fenix programs are taken from: the project's own when it asks
// for it, else the application setting.
QString fenixFolder(const RunSettings& settings, const OptionalProject& project);

// Where the compiled program ends up and where the interpreter runs: the
// project's compilation folder, else the source's folder.
QString outputFolder(const QString& sourceFile, const OptionalProject& project);
