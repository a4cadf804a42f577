#include "app/ExportCommand.h"

#include "app/HeldHistory.h"
#include "app/StandardStreams.h"
#include "history/ResultsExport.h"
#include "qt/HistoryFileStore.h"

#include <QCommandLineParser>
#include <QSaveFile>

namespace {

void AddOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Where to write; - or none: standard output."),
                                 QStringLiteral("[FILE|-]"));
}

CommandResult WriteFile(const QString& path, const std::string& text)
{
    const std::string name = path.toStdString();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {ExitCode::Refused, name + ": cannot be written: " + file.errorString().toStdString()};
    const auto length = static_cast<qint64>(text.size());
    if (file.write(text.data(), length) != length) {
        const std::string why = file.errorString().toStdString();
        file.cancelWriting();
        return {ExitCode::Refused, name + ": cannot be written: " + why};
    }
    if (!file.commit())
        return {ExitCode::Refused, name + ": cannot be written: " + file.errorString().toStdString()};
    return {};
}

CommandResult Run(const QCommandLineParser& /*parser*/, const QStringList& arguments)
{
    if (arguments.size() > 1)
        return {ExitCode::Usage, "export takes at most one file"};
    const QString target = arguments.isEmpty() ? QStringLiteral("-") : arguments.front();
    const HeldHistory held = HeldHistory::Read(HistoryFileStore(HistoryFileStore::UserDataFolder()).FilePath());
    if (!held.history)
        return {ExitCode::Refused, held.problem + "; nothing exported"};
    const std::string text = ResultsExport::Text(*held.history);
    if (target != QStringLiteral("-"))
        return WriteFile(target, text);
    if (std::string problem = StandardStreams::WriteOutput(text); !problem.empty())
        return {ExitCode::Refused, problem};
    return {};
}

} // namespace

SubCommand ExportCommand()
{
    return {"export", "[FILE|-]", "Write the history as CSV (date,n1,...,n6) to FILE or to standard output.",
            AddOptions, Run};
}
