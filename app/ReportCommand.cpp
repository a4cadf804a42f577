#include "app/ReportCommand.h"

#include "app/HeldHistory.h"
#include "app/NameSuggestion.h"
#include "app/TextOutput.h"
#include "app/WindowChoice.h"
#include "history/DrawHistory.h"
#include "storage/HistoryFileStore.h"
#include "reports/AnalysisReports.h"
#include "reports/ReportFormats.h"
#include "reports/ReportSort.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <vector>

namespace {

const QString kFormat = QStringLiteral("format");
const QString kSort = QStringLiteral("sort");
constexpr std::array<std::string_view, 3> kFormatNames = {"text", "csv", "json"};

// What the windows start with when an option is left out: the period of two years
// (every draw for the numbers report, which has no window), the tested number 1, the
// newest draw in the frequency chart's date selector and the first draw in the trend
// graph's.
struct ReportSetting {
    int period = 1;
    int number = 1;
    int draw = 0;
};

struct ReportKind {
    const char* name;
    const char* window; // named in a message
    int lastPeriod;
    int startPeriod;
    bool takesNumber;
    DateRange dates;
    bool newestDrawFirst;
    ReportTable (*build)(const DrawHistory& history, const ReportSetting& setting);
};

const std::array<ReportKind, 9> kReportKinds = {{
    {"frequency", "the frequency report", 5, 1, false, DateRange::None, false,
     [](const DrawHistory& history, const ReportSetting& setting) { return FrequencyReport(history, setting.period); }},
    {"regression", "the regression report", 0, 1, true, DateRange::None, false,
     [](const DrawHistory& history, const ReportSetting& setting) { return RegressionReport(history, setting.number); }},
    {"conjunction", "the conjunction report", 5, 1, true, DateRange::None, false,
     [](const DrawHistory& history, const ReportSetting& setting) {
         return ConjunctionReport(history, setting.period, setting.number);
     }},
    {"overdue", "the overdue report", 0, 1, false, DateRange::None, false,
     [](const DrawHistory& history, const ReportSetting&) { return OverdueReport(history); }},
    {"skipping", "the skipping report", 6, 1, true, DateRange::None, false,
     [](const DrawHistory& history, const ReportSetting& setting) {
         return SkippingReport(history, setting.number, setting.period);
     }},
    {"frequency-chart", "the frequency-chart report", 0, 1, false, DateRange::Archive, true,
     [](const DrawHistory& history, const ReportSetting& setting) { return FrequencyChartReport(history, setting.draw); }},
    {"trend", "the trend report", 0, 1, true, DateRange::Archive, false,
     [](const DrawHistory& history, const ReportSetting& setting) {
         return TrendReport(history, setting.draw, setting.number);
     }},
    {"fair-draw", "the fair-draw report", 6, 1, false, DateRange::None, false,
     [](const DrawHistory& history, const ReportSetting& setting) { return FairDrawReport(history, setting.period); }},
    {"numbers", "the numbers report", 6, 6, false, DateRange::None, false,
     [](const DrawHistory& history, const ReportSetting& setting) { return NumbersReport(history, setting.period); }},
}};

std::vector<std::string_view> KindNameList()
{
    std::vector<std::string_view> names;
    names.reserve(kReportKinds.size());
    for (const ReportKind& kind : kReportKinds)
        names.emplace_back(kind.name);
    return names;
}

std::string KindNames()
{
    return NameSuggestion::Listed(KindNameList());
}

void AddOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("KIND"), QString::fromStdString("One of: " + KindNames() + "."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Where to write; - or none: standard output."),
                                 QStringLiteral("[FILE|-]"));
    AddSettingOptions(parser);
    parser.addOption({kFormat, QStringLiteral("text (aligned columns), csv or json."), QStringLiteral("FORMAT"),
                      QStringLiteral("text")});
    parser.addOption({kSort,
                      QStringLiteral("Order the rows by this column: the first from smallest up, any other from "
                                     "largest down (numbers --sort drawn: the most drawn first)."),
                      QStringLiteral("COLUMN")});
}

CommandResult Run(const QCommandLineParser& parser, const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.size() > 2)
        return {ExitCode::Usage, "report takes a kind and at most one file"};
    const std::string name = arguments[0].toStdString();
    const auto kind = std::find_if(kReportKinds.begin(), kReportKinds.end(),
                                   [&name](const ReportKind& candidate) { return name == candidate.name; });
    if (kind == kReportKinds.end())
        return {ExitCode::Usage, "unknown report '" + name + "'" + NameSuggestion::DidYouMeanOrOneOf(name, KindNameList())};
    const std::string formatName = parser.value(kFormat).toStdString();
    const auto format = ReportFormatNamed(formatName);
    if (!format)
        return {ExitCode::Usage, "--format '" + formatName + "' is not one of text, csv, json" +
                                     NameSuggestion::DidYouMean(formatName, kFormatNames)};

    const HeldHistory held = HeldHistory::Read(HistoryFileStore::UserHistoryPath());
    if (!held.history)
        return {ExitCode::Refused, held.problem + "; no report written"};
    const SettingReading reading =
        ReadSetting(SettingOptionsOf(parser), kind->lastPeriod, kind->takesNumber, kind->dates, *held.history, kind->window);
    if (!reading.problem.empty())
        return {ExitCode::Usage, reading.problem};
    ReportSetting setting;
    setting.period = reading.setting.period.value_or(kind->startPeriod);
    setting.number = reading.setting.number.value_or(setting.number);
    setting.draw = reading.setting.draw.value_or(kind->newestDrawFirst ? held.history->TotalDraws() - 1 : 0);
    const QString target = arguments.size() == 2 ? arguments[1] : QStringLiteral("-");
    ReportTable table = kind->build(*held.history, setting);
    table.scope.kind = kind->name;
    if (parser.isSet(kSort)) {
        const std::string column = parser.value(kSort).toStdString();
        const auto found = std::find(table.columns.begin(), table.columns.end(), column);
        if (found == table.columns.end()) {
            const std::vector<std::string_view> columns(table.columns.begin(), table.columns.end());
            return {ExitCode::Usage, "--sort '" + column + "' is not a column of " + kind->window +
                                         NameSuggestion::DidYouMeanOrOneOf(column, columns)};
        }
        SortReportRows(table, static_cast<std::size_t>(found - table.columns.begin()));
    }
    return WriteTextOutput(target, WriteReport(table, *format));
}

} // namespace

SubCommand ReportCommand()
{
    return {"report", "KIND [FILE|-]", "Write the figures of a window, the fair-draw test or a summary per number, as text, CSV or JSON.",
            AddOptions, Run};
}
