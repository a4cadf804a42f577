/*
 * Writes one table of figures about the draw history as text, CSV or JSON. Run looks up the kind
 * in the table that ReportKinds builds, and that entry decides which options are allowed, what a
 * left-out option means and which function computes the figures. The format is checked first, then
 * the history is read, and the settings and dates are read against it. The finished table gets its
 * kind's name, is sorted if asked, and goes to the file or standard output. The help texts and the
 * hints for mistyped names are made from the same table of kinds.
 */
#include "app/ReportCommand.h"

#include "analysis/CombinationCounts.h"
#include "app/ArgumentBytes.h"
#include "app/FormatOption.h"
#include "app/HeldHistory.h"
#include "app/NameSuggestion.h"
#include "app/TextOutput.h"
#include "app/WindowChoice.h"
#include "history/DrawHistory.h"
#include "history/HistoryFile.h"
#include "history/Period.h"
#include "history/ShownName.h"
#include "reports/AnalysisReports.h"
#include "reports/ReportFormats.h"
#include "reports/ReportSort.h"
#include "storage/HistoryFileStore.h"
#include "views/WindowRegistry.h"
#include "views/WindowReports.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

namespace {

const QString kSort = QStringLiteral("sort");
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");
const QString kTop = QStringLiteral("top");
const QString kSeed = QStringLiteral("seed");
constexpr std::uint64_t kDefaultSeed = 1;
constexpr int kDefaultTop = 10;

// What a report offers on the command line. A window's report is named after the window
// and offers what the window offers, so the two cannot drift apart.
struct ReportOffer {
    // Only a view: the table of kinds lasts until the program ends, so the text behind the name
    // has to last as long.
    std::string_view name;
    int lastPeriod;
    bool takesNumber;
    DateRange dates;
};

// What a statistic takes besides its draws.
struct StatisticOptions {
    // Run overwrites these only when --top or --seed is given, so the defaults here are what a
    // left-out option means. The help texts in AddOptions state the same 10 and 1.
    int top = kDefaultTop;
    std::uint64_t seed = kDefaultSeed;
};

// A report of a window's figures, computed as the window computes them, or one of its own.
struct ReportKind {
    // Exactly one of window, build and statistic is set in each entry. Run tries statistic, then
    // window, and otherwise calls build without a check, so a new entry that sets none of them
    // would call a null pointer.
    ReportOffer offer;
    const WindowDescriptor* window;
    ReportTable (*build)(const DrawHistory& history, const FigureSetting& setting);
    // What the window starts with when an option is left out: the period of two years
    // (every draw for the numbers report, which has no window), the tested number 1, the
    // newest draw in the frequency chart's date selector and the first draw in the trend
    // graph's.
    int startPeriod = kFirstPeriod;
    bool newestDrawFirst = false;
    // A statistic beside a fair draw: over a period or a span of dates, and for the
    // combinations the count of the most and least frequent listed.
    ReportTable (*statistic)(const DrawHistory& history, const ReportScope& scope,
                             const StatisticOptions& options) = nullptr;
    // Run refuses --top and --seed for a kind whose flag is not set, instead of silently ignoring
    // them.
    bool takesTop = false;
    bool takesSeed = false;

    std::string Subject() const { return "the " + std::string(offer.name) + " report"; }
};

// The values fill ReportKind by position, so reordering its fields means changing this list and
// the entries written out in ReportKinds. The entry keeps the descriptor's address, which must
// therefore stay valid as long as the table.
ReportKind WindowReport(ViewCode code, bool newestDrawFirst = false)
{
    const WindowDescriptor& window = DescriptorOf(code);
    return {{window.name, window.lastPeriod, window.takesNumber, window.dates},
            &window,
            nullptr,
            kFirstPeriod,
            newestDrawFirst};
}

// A statistic takes one extra option at most. One that needs both a count and a seed would not fit
// this choice.
enum class StatisticTakes : std::uint8_t { Draws, Top, Seed };

// Makes the entry of a statistic, which may use every period but takes no tested number and no
// draw date of a window. For "strategies", passed with Seed, takesSeed becomes true and the start
// period becomes the last one; "pairs", passed with Top, keeps the usual start period.
ReportKind Statistic(std::string_view name,
                     ReportTable (*statistic)(const DrawHistory&, const ReportScope&, const StatisticOptions&),
                     StatisticTakes takes = StatisticTakes::Draws)
{
    ReportKind kind{{name, kLastPeriod, false, DateRange::None}, nullptr, nullptr};
    kind.statistic = statistic;
    kind.takesTop = takes == StatisticTakes::Top;
    kind.takesSeed = takes == StatisticTakes::Seed;
    // Play needs two years before each draw, so by default it runs over every draw.
    if (kind.takesSeed)
        kind.startPeriod = kLastPeriod;
    return kind;
}

// Built on the first call and shared from then on, so iterators, references and names taken from
// it stay valid. The order matters: names are listed in it, and the help for --from and --to says
// "balance .. strategies", so the statistics must stay together between those two.
const std::vector<ReportKind>& ReportKinds()
{
    static const std::vector<ReportKind> kinds = {
        WindowReport(ViewCode::FrequencyAnalyzer),
        WindowReport(ViewCode::RegressionAnalyzer),
        WindowReport(ViewCode::ConjunctionAnalyzer),
        WindowReport(ViewCode::OverdueChart),
        WindowReport(ViewCode::SkippingHabit),
        WindowReport(ViewCode::FrequencyChart, true),
        WindowReport(ViewCode::TrendGraph),
        {{"fair-draw", kLastPeriod, false, DateRange::None},
         nullptr,
         [](const DrawHistory& history, const FigureSetting& setting) {
             // Reports built this way use only the period; the tested number and the draw in the
             // setting do not reach them.
             return FairDrawReport(history, setting.period);
         }},
        {{"numbers", kLastPeriod, false, DateRange::None},
         nullptr,
         [](const DrawHistory& history, const FigureSetting& setting) {
             return NumbersReport(history, setting.period);
         },
         kLastPeriod},
        Statistic("balance", [](const DrawHistory& history, const ReportScope& scope,
                                const StatisticOptions&) { return BalanceReport(history, scope); }),
        Statistic("sums", [](const DrawHistory& history, const ReportScope& scope,
                             const StatisticOptions&) { return SumsReport(history, scope); }),
        Statistic("runs", [](const DrawHistory& history, const ReportScope& scope,
                             const StatisticOptions&) { return RunsReport(history, scope); }),
        Statistic("groups", [](const DrawHistory& history, const ReportScope& scope,
                               const StatisticOptions&) { return GroupsReport(history, scope); }),
        Statistic("repeats", [](const DrawHistory& history, const ReportScope& scope,
                                const StatisticOptions&) { return RepeatsReport(history, scope); }),
        Statistic(
            "pairs",
            [](const DrawHistory& history, const ReportScope& scope, const StatisticOptions& options) {
                // Pairs and triples share one report function and differ only in the combination
                // size, so a change there shows in both.
                return CombinationsReport(history, scope, CombinationSize::Pairs, options.top);
            },
            StatisticTakes::Top),
        Statistic(
            "triples",
            [](const DrawHistory& history, const ReportScope& scope, const StatisticOptions& options) {
                return CombinationsReport(history, scope, CombinationSize::Triples, options.top);
            },
            StatisticTakes::Top),
        Statistic("gaps", [](const DrawHistory& history, const ReportScope& scope,
                             const StatisticOptions&) { return GapsReport(history, scope); }),
        Statistic(
            "strategies",
            [](const DrawHistory& history, const ReportScope& scope, const StatisticOptions& options) {
                // The seed goes straight to the report, so a run without --seed uses the same
                // default seed each time.
                return StrategiesReport(history, scope, options.seed);
            },
            StatisticTakes::Seed),
    };
    return kinds;
}

std::vector<std::string_view> StatisticNames()
{
    std::vector<std::string_view> names;
    for (const ReportKind& kind : ReportKinds()) {
        if (kind.statistic != nullptr)
            names.emplace_back(kind.offer.name);
    }
    return names;
}

// The most a list of combinations can hold: every triple.
constexpr int kMostListed = 13244;

// The scope may be used only when the problem is empty; after a failed reading it can be unset or
// half filled.
struct StatisticScope {
    ReportScope scope;
    std::string problem; // empty when the options name a stretch of draws
};

// The period, or the span --from and --to name; the kind's own period when neither is given.
StatisticScope ReadStatisticScope(const QCommandLineParser& parser, std::optional<int> period, int startPeriod,
                                  const DrawHistory& history)
{
    // One of the two options is enough to ask for a span; the end that is left out keeps the
    // default set below.
    const bool span = parser.isSet(kFrom) || parser.isSet(kTo);
    if (!span)
        return {ReportScope::OfPeriod(history, period.value_or(startPeriod)), {}};
    // The period arrives as an optional so that one the user typed can be told from the kind's
    // default. Only a typed one clashes with a span.
    if (period)
        return {{}, "--period and --from or --to name the draws twice; give a period or a span of dates"};
    // Begins with the whole history. With 1000 draws that is 0 to 999, so --to alone weighs from
    // draw 0 up to its date, and --from alone from its date up to 999.
    StatisticScope result;
    result.scope.firstDraw = 0;
    result.scope.lastDraw = history.TotalDraws() - 1;
    for (const auto& [option, draw] :
         {std::pair{kFrom, &result.scope.firstDraw}, std::pair{kTo, &result.scope.lastDraw}}) {
        if (!parser.isSet(option))
            continue;
        const std::string name = "--" + option.toStdString();
        // The problem field is handed over to take the message, so a date that is not found ends
        // the reading with the result as it stands. With two bad dates only --from is reported,
        // since it is read first.
        const auto found = ReadHistoryDate(ArgumentBytes::Of(parser.value(option)), name, history, result.problem);
        if (!found)
            return result;
        *draw = *found;
    }
    // The same date at both ends is allowed and gives a span of one draw.
    if (result.scope.firstDraw > result.scope.lastDraw)
        result.problem = "--from " + HistoryFile::DateField(result.scope.firstDraw) + " comes after --to "
                         + HistoryFile::DateField(result.scope.lastDraw) + "; give the earlier date first";
    return result;
}

// The views point into the shared table of kinds, not into the returned list, so they may outlive
// it.
std::vector<std::string_view> KindNameList()
{
    std::vector<std::string_view> names;
    for (const ReportKind& kind : ReportKinds())
        names.emplace_back(kind.offer.name);
    return names;
}

std::string KindNames()
{
    return NameSuggestion::Listed(KindNameList());
}

// "2-years when left out, all for numbers": the period a window starts with, and the
// kinds that start with another.
std::string PeriodsWhenLeftOut()
{
    // Names the usual start period once; the loop then adds a part only for a later period that
    // some kind starts with.
    std::string text = PeriodWhenLeftOut(kFirstPeriod);
    // "all for numbers and strategies": the kinds that start elsewhere, by their period.
    for (int period = kFirstPeriod + 1; period <= kLastPeriod; ++period) {
        std::vector<std::string_view> names;
        for (const ReportKind& kind : ReportKinds())
            if (kind.startPeriod == period)
                names.push_back(kind.offer.name);
        // Joins the names as a sentence would. For numbers and strategies the first adds ", all
        // for numbers" and the last " and strategies"; three names a, b and c would read "a, b and
        // c". The first name is tested before the last, so a single name gets no "and".
        for (std::size_t name = 0; name < names.size(); ++name)
            text += (name == 0                  ? ", " + std::string(PeriodNumbered(period).option) + " for "
                     : name + 1 == names.size() ? std::string(" and ")
                                                : std::string(", "))
                    + std::string(names[name]);
    }
    return text;
}

// Every option is declared for every kind, because the kind is not known until the command line
// has been parsed. Options that do not suit the kind are refused later, in Run, so a new option
// for some kinds needs a check there as well.
void AddOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("KIND"), QString::fromStdString("One of: " + KindNames() + "."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Where to write; - or none: standard output."),
                                 QStringLiteral("[FILE|-]"));
    AddSettingOptions(parser, PeriodsWhenLeftOut());
    AddFormatOption(parser, QStringLiteral("text (aligned columns), csv or json."));
    parser.addOption(
        {kFrom,
         QStringLiteral("(balance .. strategies) The first draw weighed, by its date, instead of a period; "
                        "the first draw of the history when only --to is given."),
         QStringLiteral("DATE")});
    parser.addOption(
        {kTo, QStringLiteral("(balance .. strategies) The last draw weighed, by its date; the newest when left out."),
         QStringLiteral("DATE")});
    parser.addOption({kTop,
                      QStringLiteral("(pairs, triples) How many of the most and of the least frequent to list; 10 "
                                     "when left out."),
                      QStringLiteral("N")});
    parser.addOption({kSeed, QStringLiteral("(strategies) Fixes the random tickets' generator; 1 when left out."),
                      QStringLiteral("N")});
    parser.addOption({kSort,
                      QStringLiteral("Order the rows by this column: the first from smallest up, any other from "
                                     "largest down (numbers --sort drawn: the most drawn first)."),
                      QStringLiteral("COLUMN")});
}

CommandResult Run(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.size() > 2)
        return {ExitCode::Usage, "report takes a kind and at most one file"};
    const std::string name = ArgumentBytes::Of(arguments[0]);
    const auto& kinds = ReportKinds();
    // The name must match exactly, in case too; a near miss only yields a hint and never picks a
    // kind.
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&name](const ReportKind& candidate) { return name == candidate.offer.name; });
    if (kind == kinds.end())
        return {ExitCode::Usage,
                "unknown report '" + ShownName(name) + "'" + NameSuggestion::DidYouMeanOrOneOf(name, KindNameList())};
    // Checked before the history is read, so a wrong format is reported even when the history
    // cannot be read.
    const FormatReading format = ReadFormatOption(parser, {ReportFormat::Text, ReportFormat::Csv, ReportFormat::Json});
    if (!format.format)
        return {ExitCode::Usage, format.problem};

    const HeldHistory held = HeldHistory::Read(HistoryFileStore::UserHistoryPath());
    if (!held.history)
        return {ExitCode::Refused, held.problem + "; no report written"};
    const SettingReading reading =
        ReadSetting(SettingOptionsOf(parser), kind->offer.lastPeriod, kind->offer.takesNumber, kind->offer.dates,
                    *held.history, kind->Subject());
    if (!reading.problem.empty())
        return {ExitCode::Usage, reading.problem};
    // A kind that is no statistic would otherwise pass over the dates and write figures for other
    // draws than the user asked for.
    if (kind->statistic == nullptr && (parser.isSet(kFrom) || parser.isSet(kTo)))
        return {ExitCode::Usage,
                kind->Subject() + " takes no --from or --to; they are for " + NameSuggestion::Listed(StatisticNames())};
    if (!kind->takesTop && parser.isSet(kTop))
        return {ExitCode::Usage, kind->Subject() + " takes no --top; it is for pairs and triples"};
    if (!kind->takesSeed && parser.isSet(kSeed))
        return {ExitCode::Usage, kind->Subject() + " takes no --seed; it is for strategies"};
    // Fills in what was left out: the period from the kind, the number from FigureSetting's own
    // default, and the draw from either end of the history. With 1000 draws that is draw 999 for a
    // kind that starts with the newest, and draw 0 for the others.
    FigureSetting setting;
    setting.period = reading.setting.period.value_or(kind->startPeriod);
    setting.number = reading.setting.number.value_or(setting.number);
    setting.draw = reading.setting.draw.value_or(kind->newestDrawFirst ? held.history->TotalDraws() - 1 : 0);
    const QString target = arguments.size() == 2 ? arguments[1] : QStringLiteral("-");
    std::optional<ReportTable> figures;
    if (kind->statistic != nullptr) {
        // Gets the period as it was read, not the one in setting, which already has the default
        // filled in: with that one, every span would seem to clash with a period.
        const StatisticScope scope =
            ReadStatisticScope(parser, reading.setting.period, kind->startPeriod, *held.history);
        if (!scope.problem.empty())
            return {ExitCode::Usage, scope.problem};
        StatisticOptions options;
        if (parser.isSet(kTop)) {
            const std::string text = ArgumentBytes::Of(parser.value(kTop));
            // The whole text must be a number, so "10x" is refused, as are 0 and 13245. The upper
            // limit is the count of triples for both kinds, so pairs accepts a count above the
            // number of pairs there are.
            const auto result = std::from_chars(text.data(), text.data() + text.size(), options.top);
            if (result.ec != std::errc() || result.ptr != text.data() + text.size() || options.top < 1
                || options.top > kMostListed)
                return {ExitCode::Usage, "--top '" + ShownName(text) + "' is not a count from 1 to 13244"};
        }
        if (parser.isSet(kSeed)) {
            const std::string text = ArgumentBytes::Of(parser.value(kSeed));
            // The target is unsigned, so from_chars takes no minus sign and "-1" is refused, while
            // 0 is a valid seed. A number too large for 64 bits is refused as well.
            const auto result = std::from_chars(text.data(), text.data() + text.size(), options.seed);
            if (result.ec != std::errc() || result.ptr != text.data() + text.size())
                return {ExitCode::Usage, "--seed '" + ShownName(text) + "' is not a whole number from 0 up"};
        }
        figures = kind->statistic(*held.history, scope.scope, options);
    } else {
        // A window's report goes through WindowReports, and the result may be empty, which is
        // tested below before the table is used.
        figures = kind->window != nullptr ? WindowReports::Of(*kind->window, *held.history, setting)
                                          : kind->build(*held.history, setting);
    }
    // The window offers only the periods it has figures for, so this is only a guard.
    if (!figures)
        return {ExitCode::Usage, kind->Subject() + " has no figures for that period"};
    ReportTable& table = *figures;
    // The name the user typed becomes the kind of the table, whichever of the three ways produced
    // it.
    table.scope.kind = kind->offer.name;
    if (parser.isSet(kSort)) {
        const std::string column = ArgumentBytes::Of(parser.value(kSort));
        // Columns are matched by their exact name in the finished table, so --sort can be checked
        // only after the figures have been computed. An unknown column still ends the command
        // before anything is written.
        const auto found = std::find(table.columns.begin(), table.columns.end(), column);
        if (found == table.columns.end()) {
            const std::vector<std::string_view> columns(table.columns.begin(), table.columns.end());
            return {ExitCode::Usage, "--sort '" + ShownName(column) + "' is not a column of " + kind->Subject()
                                         + NameSuggestion::DidYouMeanOrOneOf(column, columns)};
        }
        // The sort takes the column's position, counted from 0, so naming the first column passes
        // 0.
        SortReportRows(table, static_cast<std::size_t>(found - table.columns.begin()));
    }
    // The outcome of the writing is the outcome of the command, so a failed write reaches the user
    // from here.
    return WriteTextOutput(target, WriteReport(table, *format.format));
}

} // namespace

SubCommand ReportCommand()
{
    return {"report", "KIND [FILE|-]",
            "Write the figures of a window, the fair-draw test, a summary per number or a statistic beside "
            "what a fair draw gives, as text, CSV or JSON.",
            AddOptions, Run};
}
