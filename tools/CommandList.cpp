/*
 * Builds the list of every top-level command, each made by its own factory, and hands the caller a
 * vector that owns them.
 */
#include "CommandList.h"

#include "commands/CompileCommand.h"
#include "commands/FpgCommand.h"
#include "commands/GrepCommand.h"
#include "commands/MapCommand.h"
#include "commands/ProjectCommand.h"
#include "commands/RunCommand.h"
#include "commands/ScanCommand.h"
#include "commands/TrackerCommand.h"

// Each subsystem adds its command here, one line each.
std::vector<std::unique_ptr<CliCommand>> allCliCommands() {
  // The vector keeps push order, so moving a line here moves that command's place in the list.
  std::vector<std::unique_ptr<CliCommand>> commands;
  commands.push_back(makeProjectCommand());
  commands.push_back(makeCompileCommand());
  commands.push_back(makeRunCommand());
  commands.push_back(makeMapCommand());
  commands.push_back(makeFpgCommand());
  commands.push_back(makeScanCommand());
  commands.push_back(makeTrackerCommand());
  commands.push_back(makeGrepCommand());
  return commands;
}
