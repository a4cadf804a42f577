#pragma once

#include "app/SubCommand.h"

#include <span>

// The program's command line: `lotto-analyzer` alone starts the analyzer's windows;
// `lotto-analyzer COMMAND ...` runs one of the sub-commands headless; --help and
// --version answer. Messages go to standard error, results to standard output.
class CommandLine {
public:
    // Every sub-command, in the order --help lists them.
    static std::span<const SubCommand> SubCommands();

    static int Run(int argc, char** argv);
};
