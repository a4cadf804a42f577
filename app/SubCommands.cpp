#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/ImportCommand.h"
#include "app/PictureCommand.h"
#include "app/RemoveNewestCommand.h"
#include "app/ReportCommand.h"
#include "app/RestoreCommand.h"
#include "app/VersionsCommand.h"

#include <array>

std::span<const SubCommand> CommandLine::SubCommands()
{
    static const std::array<SubCommand, 7> kSubCommands = {
        ImportCommand(),
        ExportCommand(),
        PictureCommand(),
        ReportCommand(),
        VersionsCommand(),
        RestoreCommand(),
        RemoveNewestCommand(),
    };
    return kSubCommands;
}
