/*
 * Implements "project show". It takes FILE.cvp and an optional --json, opens the project through
 * openProjectFile with a console UI that writes to stderr, and prints it with projectAsJson or
 * projectAsText.
 */
#include "ConsoleUserInterface.h"
#include "commands/ProjectCommand.h"
#include "commands/ProjectOpening.h"
#include "commands/ProjectPrinters.h"
#include "project/cProject.h"

namespace {

class ProjectShowCommand : public CliCommand {
 public:
  QString name() const override { return QStringLiteral("show"); }
  QString summary() const override { return QStringLiteral("print a project as the IDE opens it"); }

  int run(const QString& path, const QStringList& args, CliIo& io) override {
    const auto parsed = parseCliArguments(path, args, {QStringLiteral("--json")}, 1, io.err);
    if (!parsed) return kExitUsage;
    if (parsed->help) {
      io.out << "Usage: " << path << " FILE.cvp [--json]\n"
             << "Opens the project as the IDE does (listed files that no longer exist are reported on\n"
             << "standard error and left out; nothing is written) and prints it.\n"
             << "  --json  print one JSON object\n";
      return kExitOk;
    }
    // The loader reports through this UI on io.err, so standard output carries only the listing.
    ConsoleUserInterface ui(io.err);
    const std::unique_ptr<cProject> project = openProjectFile(parsed->positional.first(), ui);
    // A rejected project has already been explained through ui, so only the exit code is left.
    if (!project) return kExitFailed;
    io.out << (parsed->flags.contains(QStringLiteral("--json")) ? projectAsJson(*project) : projectAsText(*project))
           << '\n';
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<CliCommand> makeProjectShowCommand() { return std::make_unique<ProjectShowCommand>(); }
