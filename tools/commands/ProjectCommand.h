/*
 * Declares factories for the project command group and its new and show subcommands.
 */
#pragma once

#include <memory>

#include "CliCommand.h"

std::unique_ptr<CliCommand> makeProjectCommand();
std::unique_ptr<CliCommand> makeProjectNewCommand();
std::unique_ptr<CliCommand> makeProjectShowCommand();
