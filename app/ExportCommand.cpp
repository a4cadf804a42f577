/*
 * Writes the held history as CSV to one target, a file or standard output. The number of arguments
 * is checked before the history is read, and a history that cannot be used ends the command before
 * the target is opened, so an existing file keeps its content.
 */
#include "app/ExportCommand.h"

#include "app/HeldHistory.h"
#include "app/TextOutput.h"
#include "history/ResultsExport.h"
#include "storage/HistoryFileStore.h"

#include <QCommandLineParser>

namespace {

void AddOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Where to write; - or none: standard output."),
                                 QStringLiteral("[FILE|-]"));
}

CommandResult Run(const QCommandLineParser& /*parser*/, const QStringList& arguments)
{
    if (arguments.size() > 1)
        return {ExitCode::Usage, "export takes at most one file"};
    // No argument and "-" become one value here, so the steps below need no case for either.
    const QString target = arguments.isEmpty() ? QStringLiteral("-") : arguments.front();
    const HeldHistory held = HeldHistory::Read(HistoryFileStore::UserHistoryPath());
    if (!held.history)
        return {ExitCode::Refused, held.problem + "; nothing exported"};
    return WriteTextOutput(target, ResultsExport::Text(*held.history));
}

} // namespace

SubCommand ExportCommand()
{
    return {"export", "[FILE|-]", "Write the history as CSV (date,n1,...,n6) to FILE or to standard output.",
            AddOptions, Run};
}
