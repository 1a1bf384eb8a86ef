/*
 * Implements "project new". It rejects a target without the .cvp suffix and any existing path. It
 * then builds a cProject that reports through a console UI to stderr, gives it empty side files
 * and the new-project defaults, and saves it.
 */
#include <QFileInfo>

#include "ConsoleUserInterface.h"
#include "project/NewProjectDefaults.h"
#include "project/ProjectSideFiles.h"
#include "commands/ProjectCommand.h"
#include "project/cProject.h"

namespace {

class ProjectNewCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("new"); }
  QString summary() const override { return QStringLiteral("create a new project file and its settings file"); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    const auto parsed = parseCliArguments(path, args, {}, 1, io.err);
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      io.out << "Usage: " << path << " FILE.cvp\n"
             << "Creates the project FILE.cvp as the IDE's new-project command does: the project file\n"
             << "and its settings file FILE.#conf. An existing file is never replaced.\n";
      return kExitOk;
    }
    // Made absolute so the file name given to the project and printed in errors does not depend on
    // the working directory.
    const QString file = QFileInfo(parsed->positional.first()).absoluteFilePath();
    // The suffix is compared case-insensitively, so "Game.CVP" is accepted and "game.txt" gives a
    // usage error.
    if (QFileInfo(file).suffix().compare(QLatin1String("cvp"), Qt::CaseInsensitive) != 0)
      return usageError(path, QStringLiteral("the project file must end in .cvp"), io.err);
    // exists follows links, so a dangling symlink reads as absent; isSymLink also refuses it
    // rather than writing through it.
    if (QFileInfo::exists(file) || QFileInfo(file).isSymLink()) {
      io.err << file << ": the file already exists\n";
      return kExitFailed;
    }
    ConsoleUserInterface ui(io.err);
    cProject project(ui);
    // As the IDE's new project with no document open: its settings file says so.
    ProjectSideFiles noWindows;
    project.setSideFiles(&noWindows);
    project.setFilename(file);
    applyNewProjectDefaults(project);
    // The Save result alone decides the exit code.
    return project.Save() ? kExitOk : kExitFailed;
  }
};

}  // namespace

std::unique_ptr<CliCommand> makeProjectNewCommand() { return std::make_unique<ProjectNewCommand>(); }
