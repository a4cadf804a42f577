/*
 * Takes draws off the end of the history and saves what is left. Draws are indexed from the
 * oldest, 0, to the newest, total - 1, so a removal is always a tail of the archive. A real run
 * takes the change lock before it reads the history, so that the draws it saves are the ones it
 * read under the lock. A dry run skips the lock, follows the same checks and prints the same list,
 * then stops before the save.
 */
#include "app/RemoveNewestCommand.h"

#include "app/ChangeLock.h"
#include "app/HeldHistory.h"
#include "app/StandardStreams.h"
#include "history/HistoryFile.h"
#include "history/ResultsDate.h"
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

std::string DrawLine(const DrawHistory& history, int index)
{
    return "  " + ResultsDate::Words(index) + ": " + TicketText::Written(history.ArchiveDraw(index)) + "\n";
}

// "the newest draw (1997-04-05)", "the 3 newest draws (1997-03-29 to 1997-04-05)".
std::string Removal(const DrawHistory& history, int count)
{
    // Needs a count no larger than the history, which Run checks before it calls this. With 100
    // draws and a count of 3 the dates are those of indexes 97 and 99.
    const int newest = history.TotalDraws() - 1;
    if (count == 1)
        return "the newest draw (" + HistoryFile::DateField(newest) + ")";
    return "the " + std::to_string(count) + " newest draws (" + HistoryFile::DateField(newest - count + 1) + " to "
           + HistoryFile::DateField(newest) + ")";
}

CommandResult Run(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (arguments.size() > 1)
        return {ExitCode::Usage, "remove-newest takes at most one count"};
    int count = 1;
    if (!arguments.isEmpty()) {
        const std::string word = arguments.front().toStdString();
        // from_chars stops at the first character that is no digit, so the end test refuses "3x";
        // "+3" and an empty word fail to parse, a number too large for an int sets the error, and
        // "-2" parses but falls to the test for less than 1.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
        if (error != std::errc() || end != word.data() + word.size() || count < 1)
            return {ExitCode::Usage, "remove-newest takes a count of draws from 1 up, not '" + word + "'"};
    }
    const bool dryRun = parser.isSet(kDryRun);
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    if (!dryRun) {
        if (std::string refused = ChangeLock::Take(store, "close it and remove the draws again",
                                                   "remove the draws again", "Nothing removed");
            !refused.empty())
            return {ExitCode::Refused, refused};
    }
    const HeldHistory held = HeldHistory::Read(store.FilePath());
    if (!held.history)
        return {ExitCode::Refused, held.problem + "; nothing removed"};
    const DrawHistory& history = *held.history;
    const int total = history.TotalDraws();
    // The count can be as large as an int holds. Subtracting it from the total cannot overflow,
    // while adding the minimum to it could. Passing this test also keeps the indexes below from
    // going negative.
    if (total - count < DrawHistory::kMinTotalDraws)
        return {ExitCode::Refused, "the history holds " + std::to_string(total) + " draws and keeps at least "
                                       + std::to_string(DrawHistory::kMinTotalDraws) + ", so at most "
                                       + std::to_string(total - DrawHistory::kMinTotalDraws)
                                       + " can be removed; nothing removed"};
    std::string text = (dryRun ? "would remove " : "removing ") + Removal(history, count) + ":\n";
    // Lists the draws oldest first: of 100 draws, a count of 3 prints indexes 97, 98 and 99.
    for (int index = total - count; index < total; ++index)
        text += DrawLine(history, index);
    if (dryRun)
        text += "nothing written (a dry run)\n";
    // Told before the change, as an import is: exit status 1 always means nothing changed.
    if (std::string problem = StandardStreams::WriteOutput(text); !problem.empty())
        return {ExitCode::Refused, problem + "; nothing removed"};
    if (dryRun)
        return {};
    const std::span<const DrawNumbers> all = history.DrawArchive();
    // Ending the range `count` early drops exactly the draws just listed: 100 draws less 3 leaves
    // indexes 0 to 96. `history` still holds the full archive, so Removal names the same dates
    // here as in the printed text.
    const HistorySaving saving =
        store.Save(DrawHistory::FromArchive({all.begin(), all.end() - count}), "removal of " + Removal(history, count));
    if (saving.outcome == SaveOutcome::Failed)
        return {ExitCode::Refused, saving.problem + " Nothing removed"};
    (void)StandardStreams::WriteOutput("saved; 'lotto-analyzer restore 1' puts them back\n");
    // Success even when the closing line could not be written: the draws are already removed, and
    // status 1 would say that nothing changed.
    return {};
}

} // namespace

SubCommand RemoveNewestCommand()
{
    return {"remove-newest", "[N]", "Remove the newest draw, or the newest N, keeping a version to restore.",
            AddOptions, Run};
}
