/*
 * Declares the factory that builds the grep command as an owned CliCommand.
 */
#pragma once

#include <memory>

#include "CliCommand.h"

std::unique_ptr<CliCommand> makeGrepCommand();
