/*
 * Assembles the "project" command group from the new and show subcommands, whose factories live
 * beside their command classes.
 */
#include "commands/ProjectCommand.h"

std::unique_ptr<CliCommand> makeProjectCommand() {
  std::vector<std::unique_ptr<CliCommand>> commands;
  commands.push_back(makeProjectNewCommand());
  commands.push_back(makeProjectShowCommand());
  return std::make_unique<CliCommandGroup>(QStringLiteral("project"),
                                           QStringLiteral("Create a project or show what a project file holds."),
                                           std::move(commands));
}
