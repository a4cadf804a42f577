#include "app/RestoreCommand.h"

#include "app/ArgumentBytes.h"
#include "app/ChangeLock.h"
#include "app/HeldHistory.h"
#include "app/StandardStreams.h"
#include "history/HistoryChanges.h"
#include "history/HistoryFile.h"
#include "history/ShownName.h"
#include "storage/HistoryFileStore.h"

#include <QCommandLineParser>

#include <charconv>

namespace {

void AddOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("VERSION"),
                                 QStringLiteral("Its number in the versions list (1 is the newest), or its name."));
}

// The version a command-line word names: its number in the list, its name, or the
// time its name starts with.
const HistoryVersion* Named(const std::vector<HistoryVersion>& versions, const std::string& word)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error == std::errc() && end == word.data() + word.size())
        return number >= 1 && number <= versions.size() ? &versions[number - 1] : nullptr;
    for (const HistoryVersion& version : versions)
        if (version.name == word || version.name == word + ".txt" || version.name.starts_with(word + " before "))
            return &version;
    return nullptr;
}

CommandResult Run(const QCommandLineParser& /*parser*/, const QStringList& arguments)
{
    if (arguments.size() != 1)
        return {ExitCode::Usage, "restore takes one version, as 'lotto-analyzer versions' lists them"};
    const std::string word = ArgumentBytes::Of(arguments.front());
    if (word.find('/') != std::string::npos)
        return {ExitCode::Usage,
                "restore takes a version of the data folder's own, its number or name as "
                "'lotto-analyzer versions' lists them, not a path ('"
                    + ShownName(word) + "')"};
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    const std::vector<HistoryVersion> versions = store.Versions();
    const HistoryVersion* version = Named(versions, word);
    if (version == nullptr)
        return {ExitCode::Usage, "there is no version '" + ShownName(word) + "'; 'lotto-analyzer versions' lists them"};
    if (!version->history)
        return {ExitCode::Refused, version->problem + "; nothing restored"};
    if (std::string refused =
            ChangeLock::Take(store, "close it and restore again", "restore again", "Nothing restored");
        !refused.empty())
        return {ExitCode::Refused, refused};
    // A history file that cannot be used is what a restore may be for: the version is
    // put back over it, and the file is kept as a version in turn.
    HeldHistory held = HeldHistory::Read(store.FilePath());
    const auto stored = held.history ? HistoryChanges::Stored::AsRunning : HistoryChanges::Stored::Unreadable;
    DrawHistory running = held.history ? std::move(*held.history) : DrawHistory::BuiltIn();
    HistoryChanges changes(running, &store, stored);
    const PlannedChange planned = changes.PlanRestore(*version);
    if (!planned.change)
        return {ExitCode::Refused, planned.problem + "; nothing restored"};
    if (const CommitResult saved = changes.Commit(*planned.change);
        saved.outcome != CommitOutcome::Committed && saved.outcome != CommitOutcome::Unchanged)
        return {ExitCode::Refused, saved.problem + " Nothing restored"};
    const int total = version->history->TotalDraws();
    (void)StandardStreams::WriteOutput("restored the history as it was before " + version->change + " (" + version->time
                                       + "): " + std::to_string(total) + " draws, the newest on "
                                       + HistoryFile::DateField(total - 1) + "\n");
    return {};
}

} // namespace

SubCommand RestoreCommand()
{
    return {"restore", "VERSION", "Put back the history as a kept version holds it; the restore can be undone too.",
            AddOptions, Run};
}
