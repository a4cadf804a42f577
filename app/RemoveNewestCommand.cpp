/*
 * Removes the newest draws from the user's history and saves it, or with a dry run only lists
 * them. Run reads the count, takes the change lock unless it is a dry run, then reads the history,
 * plans the removal, prints the draws and commits, in that order. If the commit finds that the
 * history file has moved on, the whole round is done once more on a fresh reading. Until a commit
 * succeeds, every way out leaves the draws in place.
 */
#include "app/RemoveNewestCommand.h"

#include "app/ArgumentBytes.h"
#include "app/ChangeLock.h"
#include "app/HeldHistory.h"
#include "app/StandardStreams.h"
#include "history/HistoryChanges.h"
#include "history/ResultsDate.h"
#include "history/ShownName.h"
#include "history/TicketText.h"
#include "storage/HistoryFileStore.h"

#include <QCommandLineParser>

#include <charconv>

namespace {

const QString kDryRun = QStringLiteral("dry-run");

void AddOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("N"), QStringLiteral("How many of the newest draws; 1 when not given."),
                                 QStringLiteral("[N]"));
    parser.addOption({kDryRun, QStringLiteral("Say which draws would be removed; change nothing.")});
}

// The index counts from the oldest draw, 0, and gives both the date and the numbers of the line.
std::string DrawLine(const DrawHistory& history, int index)
{
    return "  " + ResultsDate::Words(index) + ": " + TicketText::Written(history.ArchiveDraw(index)) + "\n";
}

CommandResult Run(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (arguments.size() > 1)
        return {ExitCode::Usage, "remove-newest takes at most one count"};
    int count = 1;
    if (!arguments.isEmpty()) {
        const std::string word = ArgumentBytes::Of(arguments.front());
        // The whole word has to be the number: "3x" stops before the end of the word, "0" fails
        // the lower limit, and a count too large for an int comes back as an error.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
        if (error != std::errc() || end != word.data() + word.size() || count < 1)
            return {ExitCode::Usage, "remove-newest takes a count of draws from 1 up, not '" + ShownName(word) + "'"};
    }
    const bool dryRun = parser.isSet(kDryRun);
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    // A dry run saves nothing, so it takes no lock. An empty answer means the lock was taken.
    if (!dryRun) {
        if (std::string refused = ChangeLock::Take(store, "close it and remove the draws again",
                                                   "remove the draws again", "Nothing removed");
            !refused.empty())
            return {ExitCode::Refused, refused};
    }
    // A history file changed between its reading and the save (by a text editor: the
    // lock keeps other copies out) is read again and the removal planned anew.
    for (int reading = 1;; ++reading) {
        // The history, the changes and the plan are made anew on each round, so a plan is never
        // committed against another reading than its own.
        HeldHistory held = HeldHistory::Read(store);
        if (!held.history)
            return {ExitCode::Refused, held.problem + "; nothing removed"};
        const DrawHistory& history = *held.history;
        HistoryChanges changes(*held.history, &store);
        const PlannedChange planned = changes.PlanRemoval(count);
        const int total = history.TotalDraws();
        if (!planned.change)
            return {ExitCode::Refused, "the history holds " + std::to_string(total) + " draws and keeps at least "
                                           + std::to_string(DrawHistory::kMinTotalDraws) + ", so at most "
                                           + std::to_string(total - DrawHistory::kMinTotalDraws)
                                           + " can be removed; nothing removed"};
        std::string text = (dryRun ? "would remove " : "removing ") + HistoryChanges::NewestDraws(total, count) + ":\n";
        // Oldest of the removed draws first: with 1000 draws and a count of 3, the indexes are
        // 997, 998 and 999.
        for (int index = total - count; index < total; ++index)
            text += DrawLine(history, index);
        if (dryRun)
            text += "nothing written (a dry run)\n";
        // Told before the change, as an import is: exit status 1 always means nothing changed.
        if (std::string problem = StandardStreams::WriteOutput(text); !problem.empty())
            return {ExitCode::Refused, problem + "; nothing removed"};
        if (dryRun)
            return {};
        const CommitResult saved = changes.Commit(*planned.change);
        if (saved.outcome == CommitOutcome::Committed)
            break;
        // Only a moved file on the first round earns another try. A second move, or any other
        // failure, ends the command, so a file that keeps changing cannot hold it in the loop.
        if (saved.outcome != CommitOutcome::Moved || reading > 1)
            return {ExitCode::Refused, saved.problem + " Nothing removed"};
        if (std::string problem = StandardStreams::WriteOutput(
                "the history file was changed by another program meanwhile; the removal is planned again on the "
                "draws it holds now\n");
            !problem.empty())
            return {ExitCode::Refused, problem + "; nothing removed"};
    }
    (void)StandardStreams::WriteOutput("saved; 'lotto-analyzer restore 1' puts them back\n");
    // The removal is saved by now, so a failure to print the closing line is ignored: a refusal
    // here would wrongly say that nothing changed.
    return {};
}

} // namespace

SubCommand RemoveNewestCommand()
{
    return {"remove-newest", "[N]", "Remove the newest draw, or the newest N, keeping a version to restore.",
            AddOptions, Run};
}
