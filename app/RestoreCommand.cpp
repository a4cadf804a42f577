/*
 * Turns one word of the command line into a kept version and puts that version back as the running
 * history. Run resolves the word against the store's list through Named, takes the change lock,
 * reads the chosen version whole, and then plans and commits the restore through HistoryChanges. A
 * wrong word or a time shared by several versions ends the command before the lock is taken. The
 * commit is tried at most twice, the second time only when the first came back as Moved.
 */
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
#include <optional>
#include <string_view>
#include <vector>

namespace {

void AddOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("VERSION"),
                                 QStringLiteral("Its number in the versions list (1 is the newest), its id (v12, "
                                                "which stays its own), its name or its time."));
}

// Gives a number only when the whole word is one: "12" gives 12, while "", "12a", "-3" and a
// number too large for size_t give nothing.
std::optional<std::size_t> Count(std::string_view word)
{
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
    // from_chars reports success on "12a" and stops at the "a", so the end pointer has to be
    // compared as well.
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return count;
}

// The versions a command-line word names: its number in the list, "v" and its id,
// its name, or its time as its name or the list gives it, which several changes
// within a second share.
std::vector<const HistoryVersion*> Named(const std::vector<HistoryVersion>& versions, const std::string& word)
{
    // The pointers lead into the caller's vector, which must outlive them and stay unchanged while
    // they are used.
    std::vector<const HistoryVersion*> named;
    // A word of digits alone is settled here and is not tried as a name or time. With 5 versions,
    // "5" gives the last one, and "0" or "6" gives an empty result.
    if (const std::optional<std::size_t> number = Count(word)) {
        if (*number >= 1 && *number <= versions.size())
            named.push_back(&versions[*number - 1]);
        return named;
    }
    // "v12" gives id 12. "v" or "v1x" gives no id, so such a word is compared with the names
    // instead.
    const std::optional<std::size_t> id = word.starts_with('v') ? Count(word.substr(1)) : std::nullopt;
    // A match by id or name ends the search with one version. Testing id > 0 before the cast keeps
    // a negative id from becoming a huge number and "v0" from matching a version without an id.
    for (const HistoryVersion& version : versions)
        if (id ? version.id > 0 && static_cast<std::size_t>(version.id) == *id
               : version.name == word || version.name == word + ".txt")
            return {&version};
    for (const HistoryVersion& version : versions)
        if (VersionFolder::IsNamedByTime(version.name, word) || version.time == word)
            named.push_back(&version);
    return named;
}

CommandResult Run(const QCommandLineParser& /*parser*/, const QStringList& arguments)
{
    if (arguments.size() != 1)
        return {ExitCode::Usage, "restore takes one version, as 'lotto-analyzer versions' lists them"};
    const std::string word = ArgumentBytes::Of(arguments.front());
    if (word.find('/') != std::string::npos)
        return {ExitCode::Usage,
                "restore takes a version of the data folder's own, its number, id or name as "
                "'lotto-analyzer versions' lists them, not a path ('"
                    + ShownName(word) + "')"};
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    const std::vector<HistoryVersion> versions = store.Versions();
    const std::vector<const HistoryVersion*> named = Named(versions, word);
    if (named.empty())
        return {ExitCode::Usage, "there is no version '" + ShownName(word) + "'; 'lotto-analyzer versions' lists them"};
    if (named.size() > 1)
        return {ExitCode::Usage, "'" + ShownName(word) + "' is the time of " + std::to_string(named.size())
                                     + " versions; name one by its id, as 'lotto-analyzer versions' lists them"};
    const HistoryVersion* listed = named.front();
    // A version the list already marks with a problem is refused here, without taking the lock.
    if (!listed->problem.empty())
        return {ExitCode::Refused, listed->problem + "; nothing restored"};
    if (std::string refused =
            ChangeLock::Take(store, "close it and restore again", "restore again", "Nothing restored");
        !refused.empty())
        return {ExitCode::Refused, refused};
    // Read whole once, under the lock: the draws planned on are the bytes written.
    const HistoryVersion whole = store.ReadWhole(*listed);
    if (!whole.history)
        return {ExitCode::Refused, whole.problem + "; nothing restored"};
    // A history file that cannot be used is what a restore may be for: the version is
    // put back over it, and the file is kept as a version in turn. One that another
    // program changed between its reading and the save is read again.
    for (int reading = 1;; ++reading) {
        HeldHistory held = HeldHistory::Read(store);
        // When the file could not be used, the changes run on the built-in history, which is not
        // what the file holds, so HistoryChanges is told that too.
        const auto stored = held.history ? HistoryChanges::Stored::AsRunning : HistoryChanges::Stored::Unreadable;
        DrawHistory running = held.history ? std::move(*held.history) : DrawHistory::BuiltIn();
        HistoryChanges changes(running, &store, stored);
        const PlannedChange planned = changes.PlanRestore(whole);
        if (!planned.change)
            return {ExitCode::Refused, planned.problem + "; nothing restored"};
        const CommitResult saved = changes.Commit(*planned.change);
        // Unchanged ends the loop as a success as well, and the message below is the same for
        // both.
        if (saved.outcome == CommitOutcome::Committed || saved.outcome == CommitOutcome::Unchanged)
            break;
        // Only a first Moved goes round again, with the file read and the change planned anew. The
        // closing "Nothing restored" is left off a problem that already begins with "Nothing".
        if (saved.outcome != CommitOutcome::Moved || reading > 1)
            return {ExitCode::Refused,
                    saved.problem.starts_with("Nothing") ? saved.problem : saved.problem + " Nothing restored"};
    }
    // The restore is already saved here, so the command succeeds whatever becomes of this line.
    // Draw indexes start at 0, so the newest is total - 1.
    const int total = whole.history->TotalDraws();
    (void)StandardStreams::WriteOutput("restored the history as it was before " + whole.change + " ("
                                       + (whole.id > 0 ? VersionFolder::ShownId(whole.id) + ", " : std::string())
                                       + whole.time + "): " + std::to_string(total) + " draws, the newest on "
                                       + HistoryFile::DateField(total - 1) + "\n");
    return {};
}

} // namespace

SubCommand RestoreCommand()
{
    return {"restore", "VERSION", "Put back the history as a kept version holds it; the restore can be undone too.",
            AddOptions, Run};
}
