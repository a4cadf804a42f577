#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/ImportCommand.h"
#include "app/PictureCommand.h"

#include <array>

std::span<const SubCommand> CommandLine::SubCommands()
{
    static const std::array<SubCommand, 3> kSubCommands = {
        ImportCommand(),
        ExportCommand(),
        PictureCommand(),
    };
    return kSubCommands;
}
