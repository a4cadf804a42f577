/*
 * Builds the table of kept versions as one text and writes it in a single call. Run numbers the
 * versions from 1 in the order the store lists them, which is how restore reads a number. The
 * heading and the data lines both go through Row, so their columns agree.
 */
#include "app/VersionsCommand.h"

#include "app/StandardStreams.h"
#include "history/HistoryFile.h"
#include "storage/HistoryFileStore.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

void AddOptions(QCommandLineParser& /*parser*/) {}

// The widths pad short fields but do not cut long ones. The change is appended outside the buffer,
// so the 128 bytes do not limit its length.
std::string Row(const std::string& number, const std::string& id, const std::string& time, const std::string& draws,
                const std::string& newest, const std::string& change)
{
    char text[128];
    std::snprintf(text, sizeof text, "%3s  %-7s  %-19s  %5s  %-10s  ", number.c_str(), id.c_str(), time.c_str(),
                  draws.c_str(), newest.c_str());
    return text + change + "\n";
}

CommandResult Run(const QCommandLineParser& /*parser*/, const QStringList& arguments)
{
    if (!arguments.isEmpty())
        return {ExitCode::Usage, "versions takes no arguments"};
    const HistoryFileStore store(HistoryFileStore::UserDataFolder());
    const std::vector<HistoryVersion> versions = store.Versions();
    std::string text;
    if (versions.empty()) {
        text = "no versions yet: one is kept before every change of the history\n";
    } else {
        text = Row("#", "id", "time", "draws", "newest", "before the change");
        int number = 0;
        for (const HistoryVersion& version : versions) {
            ++number;
            const std::string id = version.id > 0 ? VersionFolder::ShownId(version.id) : "-";
            // A version with a problem keeps its place in the numbering, so the later numbers
            // still match restore's. Its draws and newest day are shown as dashes.
            if (!version.problem.empty()) {
                text += Row(std::to_string(number), id, version.time, "-", "-",
                            version.change + " (" + version.problem + ")");
                continue;
            }
            text += Row(std::to_string(number), id, version.time, std::to_string(version.draws),
                        HistoryFile::DateField(version.draws - 1), version.change);
        }
    }
    if (std::string problem = StandardStreams::WriteOutput(text); !problem.empty())
        return {ExitCode::Refused, problem};
    return {};
}

} // namespace

SubCommand VersionsCommand()
{
    return {"versions", "", "List the kept versions of the history, newest first; restore takes back one.", AddOptions,
            Run};
}
