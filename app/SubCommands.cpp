/*
 * Gathers the program's nine sub-commands into one table, handed out as a span.
 */
#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/ImportCommand.h"
#include "app/PictureCommand.h"
#include "app/RemoveNewestCommand.h"
#include "app/ReportCommand.h"
#include "app/RestoreCommand.h"
#include "app/StatusCommand.h"
#include "app/VersionsCommand.h"

#include <array>

std::span<const SubCommand> CommandLine::SubCommands()
{
    // Static, so the span stays valid after the return. A size above the number of entries would
    // leave some with null pointers.
    static const std::array<SubCommand, 9> kSubCommands = {
        ImportCommand(),   ExportCommand(),  PictureCommand(),      ReportCommand(), StatusCommand(),
        VersionsCommand(), RestoreCommand(), RemoveNewestCommand(), CheckCommand(),
    };
    return kSubCommands;
}
