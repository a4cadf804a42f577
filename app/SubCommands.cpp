#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/ImportCommand.h"

#include <array>

std::span<const SubCommand> CommandLine::SubCommands()
{
    static const std::array<SubCommand, 2> kSubCommands = {
        ImportCommand(),
        ExportCommand(),
    };
    return kSubCommands;
}
