/*
 * Reads the period, number and date options, checks them against what one window or report offers,
 * and can open a window with the result. The path runs from AddSettingOptions before parsing,
 * through SettingOptionsOf and ReadSetting, to OpenWindow. An option left out stays an empty
 * optional all the way, so OpenWindow leaves the matching setting alone. ReadHistoryDate uses the
 * same date reading for options that are tied to no window.
 */
#include "app/WindowChoice.h"

#include "app/ArgumentBytes.h"
#include "app/NameSuggestion.h"
#include "history/DrawHistory.h"
#include "history/HistoryFile.h"
#include "history/Period.h"
#include "history/ResultsDate.h"
#include "history/ShownName.h"
#include "views/WindowRegistry.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/CommandNumbers.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace {

const QString kPeriod = QStringLiteral("period");
const QString kNumber = QStringLiteral("number");
const QString kDate = QStringLiteral("date");

// Keeps an option left out apart from one given an empty value: the second yields an empty string,
// which ReadSetting goes on to check.
std::optional<std::string> ValueOf(const QCommandLineParser& parser, const QString& option)
{
    return parser.isSet(option) ? std::optional(ArgumentBytes::Of(parser.value(option))) : std::nullopt;
}

std::vector<std::string_view> WindowNames()
{
    std::vector<std::string_view> names;
    for (const WindowDescriptor& kind : WindowDescriptors())
        names.emplace_back(kind.name);
    return names;
}

// A slashed date such as 01/05/1996 may be day/month or month/day. Only a draw day can
// be meant, so a date that falls on one in just one reading is settled by it; one that
// is a draw day either way is left to the user, never guessed.
DateReading ReadOptionDate(const std::string& text)
{
    DateReading reading = ResultsDate::Read(text, DateOrder::Unstated);
    // A date whose order is not in doubt ends here, draw day or not. Only an unsettled one is read
    // both ways: 01/05/1996 is 1996-05-01 day first and 1996-01-05 month first.
    if (reading.outcome != DateOutcome::OrderUnsettled)
        return reading;
    DateReading dayFirst = ResultsDate::Read(text, DateOrder::DayFirst);
    DateReading monthFirst = ResultsDate::Read(text, DateOrder::MonthFirst);
    const bool dayFirstIsDraw = dayFirst.outcome == DateOutcome::Draw;
    const bool monthFirstIsDraw = monthFirst.outcome == DateOutcome::Draw;
    if (dayFirstIsDraw && monthFirstIsDraw)
        return {DateOutcome::OrderUnsettled, 0,
                "the date may be " + HistoryFile::DateField(dayFirst.index) + " (day first) or "
                    + HistoryFile::DateField(monthFirst.index)
                    + " (month first), both draw days; write it as YYYY-MM-DD"};
    if (dayFirstIsDraw)
        return dayFirst;
    if (monthFirstIsDraw)
        return monthFirst;
    // Neither reading is a draw. Where a part above 12 settles the order, that reading says why.
    switch (ResultsDate::Evidence(text)) {
    // In 05/13/1996 the 13 cannot be a month, so only the month-first reading has a reason worth
    // showing. With both parts at 12 or below neither reading's reason would tell the whole story,
    // so a message about both is given.
    case SlashedEvidence::MonthFirst: return monthFirst;
    case SlashedEvidence::Either:
        return {DateOutcome::Fault, 0,
                "the date is a draw day neither day first nor month first; write it as YYYY-MM-DD"};
    default: return dayFirst;
    }
}

// The draw a date names, if the window can choose it.
std::optional<int> ReadDraw(const std::string& text, DateRange dates, const DrawHistory& history, std::string& problem,
                            std::string_view option = "--date")
{
    const DateReading reading = ReadOptionDate(text);
    if (reading.outcome != DateOutcome::Draw) {
        problem = std::string(option) + " '" + ShownName(text) + "': " + reading.problem;
        return std::nullopt;
    }
    // With 1000 draws the newest index is 999. The recent rows then run from 792 to 1000, where
    // 1000 is the draw still to come, and the other ranges run from 0 to 999.
    const int newest = history.TotalDraws() - 1;
    // The data entry offers the newest 208 draws and the next one.
    const int first = dates == DateRange::RecentRows ? newest + 1 - DrawHistory::kRecentRows : 0;
    const int last = dates == DateRange::RecentRows ? newest + 1 : newest;
    if (reading.index < first || reading.index > last) {
        // The wording follows the option's name: "--date" speaks of the window, and any other
        // option, as passed by ReadHistoryDate, of the history.
        problem = std::string(option) + " '" + ShownName(text) + "' is not a draw "
                  + (option == "--date" ? "the window offers" : "of the history") + ": " + HistoryFile::DateField(first)
                  + " to " + HistoryFile::DateField(last);
        return std::nullopt;
    }
    return reading.index;
}

} // namespace

std::optional<int> ReadHistoryDate(const std::string& text, std::string_view option, const DrawHistory& history,
                                   std::string& problem)
{
    return ReadDraw(text, DateRange::Archive, history, problem, option);
}

std::string WindowKindNames()
{
    return NameSuggestion::Listed(WindowNames());
}

std::string UnknownWindowProblem(const std::string& name)
{
    return "unknown window '" + ShownName(name) + "'" + NameSuggestion::DidYouMeanOrOneOf(name, WindowNames());
}

std::string PeriodWhenLeftOut(int timePeriod)
{
    return std::string(PeriodNumbered(timePeriod).option) + " when left out";
}

void AddPeriodOption(QCommandLineParser& parser, std::string_view whenLeftOut)
{
    // "The period: 2-years, 1-year, ..., or all (since March 8, 1995)".
    std::string text = "The period: ";
    // The whole-history period gets "or" and no comma after it, so the sentence reads well only
    // while that period stands last in kPeriods.
    for (const PeriodFacts& period : kPeriods) {
        if (period.IsWholeHistory()) {
            std::string words(period.words);
            // Lowers the first letter, as the words now stand inside a sentence. The cast to
            // unsigned char is needed because tolower is undefined for a negative char.
            words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
            text += "or " + std::string(period.option) + " (" + words + ")";
        } else {
            text += std::string(period.option) + ", ";
        }
    }
    text += "; " + std::string(whenLeftOut) + ".";
    parser.addOption({kPeriod, QString::fromStdString(text), QStringLiteral("PERIOD")});
}

WindowOptions PeriodOptionOf(const QCommandLineParser& parser)
{
    // Only --period is looked up, since AddPeriodOption gave the parser neither of the other two.
    return {ValueOf(parser, kPeriod), std::nullopt, std::nullopt};
}

void AddSettingOptions(QCommandLineParser& parser, std::string_view whenLeftOut)
{
    AddPeriodOption(parser, whenLeftOut);
    parser.addOption({kNumber, QStringLiteral("The tested number, 1..44."), QStringLiteral("N")});
    parser.addOption({kDate, QStringLiteral("The chosen draw's date, such as 1996-05-01."), QStringLiteral("DATE")});
}

WindowOptions SettingOptionsOf(const QCommandLineParser& parser)
{
    return {ValueOf(parser, kPeriod), ValueOf(parser, kNumber), ValueOf(parser, kDate)};
}

// Checks period, number and date in that order and stops at the first bad one, returning an empty
// setting with the problem, so no half-read setting gets out.
SettingReading ReadSetting(const WindowOptions& options, int lastPeriod, bool takesNumber, DateRange dates,
                           const DrawHistory& history, std::string_view what)
{
    SettingReading reading;
    const std::string subject(what);
    if (options.period) {
        // A lastPeriod of 0 marks a window or report without periods, so giving one is an error
        // and is not ignored.
        if (lastPeriod == 0)
            return {{}, subject + " takes no period"};
        std::vector<std::string_view> names;
        // Only the periods up to lastPeriod are collected, so a name that exists but lies beyond
        // it is refused, and the suggestion draws on the offered names alone.
        for (int period = kFirstPeriod; period <= lastPeriod; ++period)
            names.push_back(PeriodNumbered(period).option);
        const auto found = std::find(names.begin(), names.end(), *options.period);
        if (found == names.end())
            return {{},
                    "--period '" + ShownName(*options.period) + "' is not a period " + subject + " offers"
                        + NameSuggestion::DidYouMeanOrOneOf(*options.period, names)};
        // The position in the list becomes the period's number: the third name gives 3. This rests
        // on the periods being numbered from 1.
        reading.setting.period = static_cast<int>(found - names.begin()) + 1;
    }
    if (options.number) {
        if (!takesNumber)
            return {{}, subject + " takes no number"};
        int number = 0;
        const std::string& text = *options.number;
        // The whole text must be a number in range: "7x" fails on the end pointer, while "45" and
        // "-3" are read and then fail on the range.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || number < kLowestNumber
            || number > kHighestNumber)
            return {{}, "--number '" + ShownName(text) + "' is not a number 1..44"};
        reading.setting.number = number;
    }
    if (options.date) {
        if (dates == DateRange::None)
            return {{}, subject + " takes no date"};
        reading.setting.draw = ReadDraw(*options.date, dates, history, reading.problem);
        if (!reading.setting.draw)
            return {{}, reading.problem};
    }
    return reading;
}

void OpenWindow(AnalyzerApplication& application, const WindowDescriptor& kind, const WindowSetting& setting)
{
    // The steps keep an order: the main window's button first, then the chosen draw, then the
    // sub-view, which so opens with the draw already set. The number and period commands come
    // last, when the window they are meant for is open.
    const std::vector<ButtonId> presses = PressesToOpen(kind.code);
    // Only the first press is sent here; a sub-view is opened by its own button further down.
    if (!presses.empty())
        application.PressButton(presses.front());
    SharedState& state = application.State();
    if (setting.draw) {
        // What the date selector's navigation leaves once it reached the draw.
        state.SelectedDraw = *setting.draw;
        // Turns a draw's index into its row in the data entry. The next draw, whose index equals
        // the total, lands on kNextDrawRow, and the newest stored draw on the row before it.
        if (kind.dates == DateRange::RecentRows)
            state.EntrySlot = *setting.draw - state.history.TotalDraws() + DrawHistory::kNextDrawRow;
    }
    if (kind.IsSubView())
        application.PressButton(ButtonId::OpenSubView);
    if (setting.number)
        application.SendCommand(NumberCommand(*setting.number));
    if (setting.period)
        application.SendCommand(PeriodCommand(*setting.period));
}
