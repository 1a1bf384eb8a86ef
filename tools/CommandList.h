#pragma once

#include <memory>
#include <vector>

#include "CliCommand.h"

// Every top-level command of corvane-cli, in the order the help lists them.
std::vector<std::unique_ptr<CliCommand>> allCliCommands();
