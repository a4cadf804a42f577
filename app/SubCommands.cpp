#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/ImportCommand.h"
#include "app/PictureCommand.h"
#include "app/ReportCommand.h"

#include <array>

std::span<const SubCommand> CommandLine::SubCommands()
{
    static const std::array<SubCommand, 4> kSubCommands = {
        ImportCommand(),
        ExportCommand(),
        PictureCommand(),
        ReportCommand(),
    };
    return kSubCommands;
}
