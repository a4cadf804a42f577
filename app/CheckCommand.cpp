/*
 * Reads one ticket from the arguments or many from a file, checks them against the recorded draws
 * of a period and writes the result as text or as one csv or json table. Run goes through format,
 * tickets, history and period in that order and returns at the first problem, so no report is
 * written unless all four are in order. ReadTickets and ReadTicketFile pass their exit code and
 * message up in TicketsReading, and CheckText lays out the text for one ticket.
 */
#include "app/CheckCommand.h"

#include "app/ArgumentBytes.h"
#include "app/FormatOption.h"
#include "app/HeldHistory.h"
#include "app/TextOutput.h"
#include "app/WindowChoice.h"
#include "history/DrawHistory.h"
#include "history/Period.h"
#include "history/ShownName.h"
#include "history/TicketText.h"
#include "reports/AnalysisReports.h"
#include "reports/ReportFormats.h"
#include "storage/HistoryFileStore.h"
#include "storage/TextFile.h"

#include <QCommandLineParser>

#include <vector>

namespace {

const QString kFile = QStringLiteral("file");
// The period used when the option is left out, both in the help text and in Run.
constexpr int kEveryDraw = FactsOf(Period::SinceFirstDraw).Number();
// A file of tickets is a short list a user keeps; a larger one is a mistake.
constexpr std::int64_t kMaxTicketFileBytes = 1 << 20;

void AddOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("N1 .. N6"),
                                 QStringLiteral("The ticket's six numbers, 1..44, all different."),
                                 QStringLiteral("[N1 N2 N3 N4 N5 N6]"));
    AddPeriodOption(parser, PeriodWhenLeftOut(kEveryDraw));
    parser.addOption({kFile,
                      QStringLiteral("Check every ticket of the file, six numbers per line; # starts a comment line."),
                      QStringLiteral("FILE")});
    AddFormatOption(parser, QStringLiteral("text (a table per ticket), csv or json (a row per ticket and matched "
                                           "count, with the dates of the draws that matched 4 or more)."));
}

// The tickets count only when code is Success; otherwise problem holds the message and the list is
// empty.
struct TicketsReading {
    std::vector<DrawNumbers> tickets;
    ExitCode code = ExitCode::Success;
    std::string problem;
};

// All or nothing: the first line that is no ticket refuses the file, even when earlier lines were
// read. Lines are numbered from 1 with blank and comment lines included, so the number in the
// message is the line's place in the file.
TicketsReading ReadTicketFile(const QString& argument)
{
    const std::string path = ArgumentBytes::Of(argument);
    const FileReading file = TextFile::Read(path, kMaxTicketFileBytes);
    if (file.outcome != FileOutcome::Read)
        return {{}, ExitCode::Refused, ShownName(path) + ": cannot be read: " + file.problem};
    TicketsReading reading;
    std::size_t start = 0;
    for (int line = 1; start < file.text.size(); ++line) {
        std::size_t end = file.text.find('\n', start);
        // A last line without a newline runs to the end of the text; start then lands past the
        // size and ends the loop.
        if (end == std::string::npos)
            end = file.text.size();
        const std::string_view text = std::string_view(file.text).substr(start, end - start);
        // Moved on before the checks, since the continue below would otherwise read the same line
        // for ever.
        start = end + 1;
        // The blank test comes first, so front() is not asked of an empty line; it also passes
        // over a lone carriage return. A # counts only in the first column.
        if (text.find_first_not_of(" \t\r") == std::string_view::npos || text.front() == '#')
            continue;
        const TicketReading ticket = TicketText::Read(text);
        if (!ticket.problem.empty())
            return {{},
                    ExitCode::Refused,
                    ShownName(path) + ":" + std::to_string(line) + ": " + ticket.problem + "; nothing checked"};
        reading.tickets.push_back(ticket.numbers);
    }
    if (reading.tickets.empty())
        return {{}, ExitCode::Refused, ShownName(path) + ": holds no ticket; nothing checked"};
    return reading;
}

// Wrong numbers typed on the command line are a usage error, while a file that cannot be used is
// refused.
TicketsReading ReadTickets(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (parser.isSet(kFile)) {
        if (!arguments.isEmpty())
            return {{}, ExitCode::Usage, "check takes six numbers or --file, not both"};
        return ReadTicketFile(parser.value(kFile));
    }
    if (arguments.isEmpty())
        return {{}, ExitCode::Usage, "check takes a ticket's six numbers, or --file"};
    std::string typed;
    // Joined by spaces, six separate arguments and one quoted argument holding all six give the
    // same text.
    for (const QString& argument : arguments)
        typed += (typed.empty() ? "" : " ") + ArgumentBytes::Of(argument);
    const TicketReading ticket = TicketText::Read(typed);
    if (!ticket.problem.empty())
        return {{}, ExitCode::Usage, ticket.problem};
    return {{ticket.numbers}, ExitCode::Success, {}};
}

std::string CheckText(const DrawHistory& history, const DrawNumbers& ticket, int period)
{
    ReportTable counts = TicketCountsReport(history, ticket, period);
    // The title line below is made from this scope, so the kind has to be replaced first.
    counts.scope.kind = "check";
    const ReportTable matches = TicketMatchesReport(history, ticket, period);
    std::string text = "ticket " + TicketText::Written(ticket) + '\n' + ReportTitleLine(counts.scope) + '\n'
                       + WriteTextColumns(counts) + '\n';
    return text + (matches.rows.empty() ? "no draw matched 4 or more of its numbers\n" : WriteTextColumns(matches));
}

CommandResult Run(const QCommandLineParser& parser, const QStringList& arguments)
{
    const FormatReading format = ReadFormatOption(parser, {ReportFormat::Text, ReportFormat::Csv, ReportFormat::Json});
    if (!format.format)
        return {ExitCode::Usage, format.problem};
    // Read before the history is opened, so a mistyped ticket is reported without loading any
    // draws.
    const TicketsReading tickets = ReadTickets(parser, arguments);
    if (tickets.code != ExitCode::Success)
        return {tickets.code, tickets.problem};
    const HeldHistory held = HeldHistory::Read(HistoryFileStore::UserHistoryPath());
    if (!held.history)
        return {ExitCode::Refused, held.problem + "; nothing checked"};
    const SettingReading reading =
        ReadSetting(PeriodOptionOf(parser), kEveryDraw, false, DateRange::None, *held.history, "the check");
    if (!reading.problem.empty())
        return {ExitCode::Usage, reading.problem};
    const int period = reading.setting.period.value_or(kEveryDraw);
    if (*format.format != ReportFormat::Text)
        return WriteTextOutput(QStringLiteral("-"),
                               WriteReport(TicketCheckReport(*held.history, tickets.tickets, period), *format.format));
    std::string text;
    for (const DrawNumbers& ticket : tickets.tickets)
        text += (text.empty() ? "" : "\n") + CheckText(*held.history, ticket, period);
    return WriteTextOutput(QStringLiteral("-"), text);
}

} // namespace

SubCommand CheckCommand()
{
    return {"check", "N1 .. N6 | --file FILE",
            "Check tickets against the draws: matches of 3 to 6 numbers beside what a fair draw gives.", AddOptions,
            Run};
}
