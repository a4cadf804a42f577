/*
 * Merges a results file or standard input into the history, or only says what that would do. Run
 * checks the options, reads the input, takes the lock unless it is a dry run, then plans the
 * import on the history as it stands and commits it. ReadOptions and ReadStandardInput report
 * trouble in their results, and Run turns it into an exit code and message. Nothing is saved
 * before the summary has been written out.
 */
#include "app/ImportCommand.h"

#include "app/ArgumentBytes.h"
#include "app/ChangeLock.h"
#include "app/HeldHistory.h"
#include "app/StandardStreams.h"
#include "history/HistoryChanges.h"
#include "history/ResultsImport.h"
#include "history/ShownName.h"
#include "storage/HistoryFileStore.h"
#include "storage/TextFile.h"

#include <QCommandLineParser>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

const QString kDryRun = QStringLiteral("dry-run");
const QString kReplace = QStringLiteral("replace");
const QString kDayFirst = QStringLiteral("day-first");
const QString kMonthFirst = QStringLiteral("month-first");
const QString kColumns = QStringLiteral("columns");

void AddOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The results file to import; - reads standard input."));
    parser.addOption({kDryRun, QStringLiteral("Say what the import would do; write nothing.")});
    parser.addOption(
        {kReplace, QStringLiteral("Take the file's numbers for draws the history holds with other ones.")});
    parser.addOption({kDayFirst, QStringLiteral("Read slashed dates as DD/MM/YYYY.")});
    parser.addOption({kMonthFirst, QStringLiteral("Read slashed dates as MM/DD/YYYY.")});
    parser.addOption({kColumns,
                      QStringLiteral("The columns of the date and the six numbers, counted from 1, such as 2,4-9."),
                      QStringLiteral("LIST")});
}

// With a problem set, the options are left at their defaults and are not meant to be used; Run
// checks the problem first.
struct OptionsReading {
    ImportOptions options;
    std::string problem;
};

OptionsReading ReadOptions(const QCommandLineParser& parser)
{
    OptionsReading reading;
    if (parser.isSet(kDayFirst) && parser.isSet(kMonthFirst))
        return {{}, "--day-first and --month-first cannot both hold"};
    if (parser.isSet(kDayFirst))
        reading.options.dateOrder = DateOrder::DayFirst;
    if (parser.isSet(kMonthFirst))
        reading.options.dateOrder = DateOrder::MonthFirst;
    if (parser.isSet(kColumns)) {
        const std::string list = ArgumentBytes::Of(parser.value(kColumns));
        // An empty result means the list could not be used. "2,4-9" names seven columns: 2 for the
        // date and 4 to 9 for the numbers.
        reading.options.columns = ResultsLayout::ParseColumns(list);
        if (!reading.options.columns)
            return {{},
                    "--columns wants seven different column numbers, the date's first, such as 1,2-7, or two: "
                    "the date's and that of the field holding all six numbers; found \""
                        + ShownName(list) + "\""};
    }
    if (parser.isSet(kReplace))
        reading.options.conflicts = ConflictRule::Replace;
    return reading;
}

std::string Plural(int count, const char* one, const char* many)
{
    return ResultsImport::Count(count) + ' ' + (count == 1 ? one : many);
}

// Standard input read whole, as a pipe from a download gives it; more than `maxBytes` is refused.
FileReading ReadStandardInput(std::int64_t maxBytes)
{
    FileReading reading;
    std::string block(64 * 1024, '\0');
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, block.data(), block.size());
        // A signal can interrupt the wait before a byte has come; that is no failure, so the read
        // is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {FileOutcome::Unreadable, {}, "it cannot be read (" + std::string(std::strerror(errno)) + ")"};
        // Only a count of zero marks the end of the input. A pipe often gives less than a full
        // block, so a short count must not end the loop.
        if (count == 0)
            break;
        reading.text.append(block.data(), static_cast<std::size_t>(count));
        // Checked after each block, so an endless input is dropped at most 65,536 bytes past the
        // limit. Exactly maxBytes is still accepted.
        if (static_cast<std::int64_t>(reading.text.size()) > maxBytes)
            return {FileOutcome::Refused, {}, "it is more than the " + std::to_string(maxBytes) + " bytes it may be"};
    }
    reading.outcome = FileOutcome::Read;
    return reading;
}

// Output that cannot be written becomes a Refused result, which lets Run stop before it saves.
CommandResult Report(const std::string& text)
{
    if (std::string problem = StandardStreams::WriteOutput(text + '\n'); !problem.empty())
        return {ExitCode::Refused, problem};
    return {};
}

// Usage mistakes are found before the input is opened, and the input is read before the lock is
// taken, so a slow pipe does not hold the lock while it delivers.
CommandResult Run(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (arguments.size() != 1)
        return {ExitCode::Usage, "import takes one results file"};
    const OptionsReading options = ReadOptions(parser);
    if (!options.problem.empty())
        return {ExitCode::Usage, options.problem};
    const bool dryRun = parser.isSet(kDryRun);
    const std::string path = ArgumentBytes::Of(arguments.front());

    // A file whose name really is a dash can be given as ./-.
    const bool fromInput = path == "-";
    const std::string name = fromInput ? std::string("standard input") : ShownName(path);
    const FileReading file = fromInput ? ReadStandardInput(ResultsImport::kMaxFileBytes)
                                       : TextFile::Read(path, ResultsImport::kMaxFileBytes);
    if (file.outcome != FileOutcome::Read)
        return {ExitCode::Refused, name + ": cannot be imported: " + file.problem};

    // Held until the history is saved, so the analyzer cannot start on the old one meanwhile.
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    // A dry run writes nothing and so takes no lock; a lock held elsewhere does not stop it.
    if (!dryRun) {
        const std::string refused =
            ChangeLock::Take(store, "drop " + name + " onto its window instead, or close it and import again",
                             "import " + name + " again", "Nothing imported");
        if (!refused.empty())
            return {ExitCode::Refused, refused};
    }
    // The lock keeps other copies of the analyzer out, not a text editor: a history file
    // changed between its reading and the save is read again and the import planned anew.
    for (int reading = 1;; ++reading) {
        // History and plan are made afresh on each pass, because a plan from the first pass rests
        // on draws the file may no longer hold.
        HeldHistory held = HeldHistory::Read(store);
        if (!held.history)
            return {ExitCode::Refused, held.problem + "; nothing imported"};

        HistoryChanges changes(*held.history, &store);
        const PlannedImport planned = changes.PlanImport(file.text, options.options, fromInput ? name : path);
        const ImportPlan& plan = planned.plan;
        const std::string columns = ResultsImport::ColumnsTaken(plan);
        const std::string summary =
            name + ": " + ResultsImport::Summary(plan) + (columns.empty() ? "" : "\nread " + columns);
        // Judged before the dry run is considered, so a dry run of an import that would be refused
        // ends with the same message and exit status as the real one.
        switch (plan.outcome) {
        case ImportOutcome::Refused: {
            // With a line known the message starts like "results.csv:12", otherwise with the name
            // alone.
            const std::string where = plan.line > 0 ? name + ":" + std::to_string(plan.line) : name;
            // When the plan could not settle the date order or the columns, the hint names the
            // option that does.
            const std::string hint = plan.unsettled == Unsettled::DateOrder
                                         ? " (--day-first or --month-first says which)"
                                     : plan.unsettled == Unsettled::Columns ? " (--columns says which)"
                                                                            : "";
            std::string refusal = where;
            refusal.append(": ").append(plan.problem).append(hint).append("; nothing imported");
            return {ExitCode::Refused, refusal};
        }
        case ImportOutcome::Conflicting:
            return {ExitCode::Refused,
                    summary + "\n" + Plural(static_cast<int>(plan.conflicts.size()), "draw differs", "draws differ")
                        + " from the history; nothing imported (--replace takes the file's numbers)"};
        case ImportOutcome::Ready: break;
        }
        if (dryRun)
            return Report(summary + "\nnothing written (a dry run)");
        // A file that brings nothing new is a success and ends here, so the history file is not
        // rewritten for it.
        if (!plan.ChangesHistory())
            return Report(summary + "\nnothing to import: the history holds every draw of the file");
        // The summary goes out before the save: an import whose summary cannot be told
        // is not made, so exit status 1 always means nothing changed.
        if (const CommandResult told = Report(summary); told.code != ExitCode::Success)
            return {ExitCode::Refused, told.message + "; nothing imported"};
        // The returns above leave only a Ready plan that changes the history, which is the one
        // whose change can be committed.
        const CommitResult saved = changes.Commit(*planned.change);
        if (saved.outcome == CommitOutcome::Committed)
            break;
        // Only a moved file on the first pass is worth another try. On the second pass reading is
        // 2 and the same outcome is refused, so a file that keeps changing cannot keep the loop
        // going.
        if (saved.outcome != CommitOutcome::Moved || reading > 1)
            return {ExitCode::Refused, saved.problem + " Nothing imported"};
        // Explains why a second summary follows the first. If it cannot be written, the import
        // stops here with nothing saved.
        if (const CommandResult told = Report("the history file was changed by another program meanwhile; the "
                                              "import is planned again on the draws it holds now");
            told.code != ExitCode::Success)
            return {ExitCode::Refused, told.message + "; nothing imported"};
    }
    const std::string saved = ShownName(store.FilePath());
    // The history is already saved, so a failed write may no longer end in Refused, the status
    // that promises nothing changed. The news goes to standard error instead.
    if (!StandardStreams::WriteOutput("saved to " + saved + "\n").empty())
        StandardStreams::WriteError("lotto-analyzer: the import is saved to " + saved
                                    + ", but standard output cannot be written to say so\n");
    return {};
}

} // namespace

// The name, arguments and summary are what CommandsText prints in the program's help; RunHeadless
// calls AddOptions before the parse and Run after it.
SubCommand ImportCommand()
{
    return {"import", "FILE|-", "Merge a results file (a date and six numbers per row) into the history.", AddOptions,
            Run};
}
