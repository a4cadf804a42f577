/*
 * Sends finished bytes to standard output or a named file, turning either writer's problem text
 * into a refused result.
 */
#include "app/TextOutput.h"

#include "app/ArgumentBytes.h"
#include "app/StandardStreams.h"
#include "history/ShownName.h"
#include "storage/FileWriter.h"

CommandResult WriteTextOutput(const QString& target, std::string_view bytes)
{
    // Only a lone dash means standard output; "./-" is taken as a file.
    if (target == QStringLiteral("-")) {
        if (std::string problem = StandardStreams::WriteOutput(bytes); !problem.empty())
            return {ExitCode::Refused, problem};
        return {};
    }
    const std::string path = ArgumentBytes::Of(target);
    if (std::string problem = FileWriter::WriteOutput(path, bytes); !problem.empty())
        return {ExitCode::Refused, ShownName(path) + ": cannot be written: " + problem};
    return {};
}
