/*
 * Takes one snapshot of where the history is kept and what it holds, then renders that snapshot as
 * text or JSON. Run checks the arguments and the format before ReadStatus does its reading, so a
 * usage error costs no file access. The report is written before a history file problem is turned
 * into a refused result, so the user sees the facts in that case too. Both renderings take their
 * draws from the same Status, which falls back on the built-in history.
 */
#include "app/StatusCommand.h"

#include "app/FormatOption.h"
#include "app/HeldHistory.h"
#include "app/StandardStreams.h"
#include "history/HistoryFile.h"
#include "history/ResultsDate.h"
#include "history/ShownName.h"
#include "storage/HistoryFileStore.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <vector>

#include <sys/stat.h>

namespace {

void AddOptions(QCommandLineParser& parser)
{
    AddFormatOption(parser, QStringLiteral("text (a line per fact) or json."));
}

// What the status tells, read without touching the data folder.
struct Status {
    std::string folder;      // empty: no data folder
    std::string historyPath; // empty: no data folder
    // True when something stands at the path, whether or not it can be used as a history.
    bool fileThere = false;
    std::string problem; // why the history file would not be used
    // Stays the built-in history without a data folder or with a file that cannot be used, so
    // there are draws to describe in those cases too.
    DrawHistory history = DrawHistory::BuiltIn();
    std::vector<HistoryVersion> versions;
};

Status ReadStatus()
{
    Status status;
    status.folder = HistoryFileStore::UserDataFolder();
    // Without a folder the defaults are the answer: no path, no file, no versions and the built-in
    // history.
    if (status.folder.empty())
        return status;
    status.historyPath = HistoryFileStore::UserHistoryPath();
    struct stat file {};
    // lstat does not follow a symbolic link, so a link whose target is gone still counts as there.
    status.fileThere = ::lstat(status.historyPath.c_str(), &file) == 0;
    HeldHistory held = HeldHistory::Read(status.historyPath);
    if (held.history)
        status.history = std::move(*held.history);
    else
        status.problem = std::move(held.problem);
    status.versions = HistoryFileStore(status.folder).Versions();
    return status;
}

// Indexes start at 0, so the next draw's index equals the count: 100 draws fill 0 to 99 and the
// next is 100. Nothing is given when the history can take no more.
std::optional<int> NextDraw(const DrawHistory& history)
{
    if (!history.CanAppendDraw())
        return std::nullopt;
    return history.TotalDraws();
}

// The order of the tests matters: the path is empty without a folder, and a problem with the file
// is told ahead of whether it is there.
std::string HistoryFileWords(const Status& status)
{
    if (status.folder.empty())
        return "none: there is no home folder to keep it in, so nothing is saved";
    const std::string path = ShownName(status.historyPath);
    if (!status.problem.empty())
        return path + " (not used: " + status.problem + ")";
    return status.fileThere ? path : path + " (not there yet: the built-in history until the first change)";
}

// Pads the name to 15 characters so the values line up: "draws" gets ten spaces. A longer name
// would be cut by the resize; the longest one used, "history file", has 12.
std::string Line(const char* name, const std::string& value)
{
    std::string line = name;
    line.resize(15, ' ');
    return line + value + "\n";
}

std::string DrawWords(int index)
{
    return ResultsDate::Words(index) + " (" + HistoryFile::DateField(index) + ")";
}

std::string StatusText(const Status& status)
{
    const DrawHistory& history = status.history;
    const int total = history.TotalDraws();
    std::string text = Line("data folder", status.folder.empty() ? "none" : ShownName(status.folder));
    text += Line("history file", HistoryFileWords(status));
    // The draws come from the user's file only when it is there and has no problem. StatusJson
    // negates the same condition for "built_in", so the two must change together.
    text += Line("draws", std::to_string(total) + (status.fileThere && status.problem.empty() ? "" : " (built-in)"));
    text += Line("first draw", DrawWords(0));
    text += Line("newest draw", DrawWords(total - 1));
    const std::optional<int> next = NextDraw(history);
    text += Line("next draw", next ? DrawWords(*next) : "none: the history holds the most draws it can");
    // Returning here keeps the "kept, newest first" heading for a list that has entries.
    if (status.versions.empty())
        return text + Line("versions", "none yet: one is kept before every change of the history");
    text += Line("versions", std::to_string(status.versions.size()) + " kept, newest first:");
    for (const HistoryVersion& version : status.versions) {
        // The dash stands for a version without an id of its own; restore can still take it by
        // number, name or time.
        const std::string id = version.id > 0 ? VersionFolder::ShownId(version.id) : "-";
        text += "  " + id + "  " + version.time + "  before the " + version.change
                + (version.problem.empty() ? "" : " (" + version.problem + ")") + "\n";
    }
    return text;
}

QString Json(const std::string& text)
{
    return QString::fromStdString(text);
}

// A fact that does not apply is written as null instead of being left out, so a reader finds the
// same keys each time. QJsonObject keeps its keys sorted, so the order of the inserts does not
// show in the output.
std::string StatusJson(const Status& status)
{
    const DrawHistory& history = status.history;
    const int total = history.TotalDraws();
    QJsonObject object;
    object.insert("data_folder", status.folder.empty() ? QJsonValue() : QJsonValue(Json(ShownName(status.folder))));
    object.insert("history_file",
                  status.folder.empty() ? QJsonValue() : QJsonValue(Json(ShownName(status.historyPath))));
    object.insert("history_file_there", status.fileThere);
    object.insert("history_file_problem", status.problem.empty() ? QJsonValue() : QJsonValue(Json(status.problem)));
    object.insert("built_in", !status.fileThere || !status.problem.empty());
    object.insert("draws", total);
    object.insert("first_draw", Json(HistoryFile::DateField(0)));
    object.insert("newest_draw", Json(HistoryFile::DateField(total - 1)));
    const std::optional<int> next = NextDraw(history);
    object.insert("next_draw", next ? QJsonValue(Json(HistoryFile::DateField(*next))) : QJsonValue());
    QJsonArray versions;
    for (const HistoryVersion& version : status.versions) {
        QJsonObject kept;
        kept.insert("id", version.id > 0 ? QJsonValue(Json(VersionFolder::ShownId(version.id))) : QJsonValue());
        kept.insert("time", Json(version.time));
        kept.insert("change", Json(version.change));
        // The count is given only for a version without a problem; otherwise it is null and
        // "problem" says why.
        kept.insert("draws", version.problem.empty() ? QJsonValue(version.draws) : QJsonValue());
        kept.insert("problem", version.problem.empty() ? QJsonValue() : QJsonValue(Json(version.problem)));
        versions.append(kept);
    }
    object.insert("versions", versions);
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

CommandResult Run(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (!arguments.isEmpty())
        return {ExitCode::Usage, "status takes no arguments"};
    // A format other than text or JSON leaves the reading empty, and its problem becomes the usage
    // message.
    const FormatReading format = ReadFormatOption(parser, {ReportFormat::Text, ReportFormat::Json});
    if (!format.format)
        return {ExitCode::Usage, format.problem};
    const Status status = ReadStatus();
    const std::string text = *format.format == ReportFormat::Json ? StatusJson(status) : StatusText(status);
    // A failed write is reported ahead of a history file problem, since a result carries one
    // message.
    if (std::string problem = StandardStreams::WriteOutput(text); !problem.empty())
        return {ExitCode::Refused, problem};
    // A history file the analyzer would not use is a fault in a file's content.
    if (!status.problem.empty())
        return {ExitCode::Refused, status.problem + "; the analyzer would start on its built-in history"};
    return {};
}

} // namespace

SubCommand StatusCommand()
{
    return {"status", "", "Say where the history is kept, what it holds, the next draw's day and the versions kept.",
            AddOptions, Run};
}
