/*
 * Holds the table that describes every window of the program and answers all lookups from it. Each
 * entry joins a window's texts, menu, buttons, reset function and factory. A view opened from the
 * main window names its opener button, while a sub-view names the date selector that leads to it;
 * PressesToOpen follows these links to find the way to a window. The table is built on the first
 * call of WindowDescriptors and then stays unchanged, so the references and pointers handed out by
 * the lookups remain valid while the program runs.
 */
#include "views/WindowRegistry.h"

#include "history/Period.h"
#include "views/ConjunctionAnalyzerView.h"
#include "views/DataEntryView.h"
#include "views/DateSelectorView.h"
#include "views/FrequencyAnalyzerView.h"
#include "views/FrequencyChartView.h"
#include "views/MainWindow.h"
#include "views/OverdueChartView.h"
#include "views/PatternsView.h"
#include "views/RandomGeneratorView.h"
#include "views/RegressionAnalyzerView.h"
#include "views/SkippingHabitView.h"
#include "views/TrendGraphView.h"
#include "windowing/RandomSource.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Gives every view class a factory of one and the same signature, so that a table entry can store
// it as a plain value. View must derive from ViewWindow and be constructible from these three
// arguments. The descriptor is passed on to the view, which lets one class serve several entries,
// as DateSelectorView does for the three date selectors.
template <class View>
std::unique_ptr<ViewWindow> Make(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind)
{
    return std::make_unique<View>(application, owner, kind);
}

// The five period buttons and the Exit button of the frequency and conjunction
// analyzers.
std::vector<ButtonSpec> PeriodButtons()
{
    // The buttons stand edge to edge: period 1 starts at x = 7, period 2 at 111, and period 5 ends
    // at 423 + 104 = 527, where the Exit button begins. A change of the width or of the number of
    // periods has to move the Exit button too.
    constexpr int kLeft = 7;
    constexpr int kWidth = 104;
    std::vector<ButtonSpec> buttons;
    for (int period = kFirstPeriod; period <= kLastRecentPeriod; ++period)
        buttons.push_back({PeriodButton(period), std::string(PeriodNumbered(period).button),
                           kLeft + kWidth * (period - kFirstPeriod), 395, kWidth, 40});
    buttons.push_back({ButtonId::ExitView, "Exit", 527, 395, 105, 40});
    return buttons;
}

// The number buttons and the Exit button of the regression analyzer, the skipping
// habit table and the trend graph.
std::vector<ButtonSpec> NumberButtons(const char* downText, ButtonId exit)
{
    // The three widths add up to the strip from x = 7 to x = 632; the last button is one pixel
    // wider to fill it. The id of the Exit button is a parameter because the trend graph is a
    // sub-view and leaves with LeaveSubView, while the other two use ExitView.
    return {
        {ButtonId::NumberDown, downText, 7, 395, 208, 40},
        {ButtonId::NumberUp, "Number UP", 215, 395, 208, 40},
        {exit, "Exit", 423, 395, 209, 40},
    };
}

// The main window's buttons: the two columns of view buttons step down and inwards by
// 20 pixels per row.
std::vector<ButtonSpec> MainButtons()
{
    struct ViewButton {
        ButtonId id;
        const char* text;
        int x;
        int y;
    };
    // Rows are 35 pixels apart, exactly the height of a button, so the buttons of a column touch.
    // The gap between the columns narrows by 40 pixels per row and closes in the last one: 90 +
    // 229 = 319, where the right button starts.
    constexpr ViewButton kViewButtons[] = {
        {ButtonId::FrequencyAnalyses, "Frequency Analyses", 10, 260},
        {ButtonId::RegressionAnalyses, "Regression Analyses", 30, 295},
        {ButtonId::ConjunctionAnalyses, "Conjunction Analyses", 50, 330},
        {ButtonId::OverdueChart, "'OVERDUE' Chart", 70, 365},
        {ButtonId::FrequencyChart, "Frequency Chart", 90, 400},
        {ButtonId::Patterns, "Patterns", 399, 260},
        {ButtonId::SkippingHabit, "Skipping Habit Table", 379, 295},
        {ButtonId::ArchivesAndTrend, "Archives and Trend Analyses", 359, 330},
        {ButtonId::EnterData, "Enter New or Change Old Data", 339, 365},
        {ButtonId::RandomGenerator, "Random Generator", 319, 400},
    };
    constexpr int kViewButtonWidth = 229;
    constexpr int kViewButtonHeight = 35;
    std::vector<ButtonSpec> buttons;
    for (const auto& button : kViewButtons)
        buttons.push_back({button.id, button.text, button.x, button.y, kViewButtonWidth, kViewButtonHeight});
    // Fills the gap beside the first two rows. In the second row the left button ends at 30 + 229
    // = 259 and the right one starts at 379, which leaves exactly these 120 pixels; the height of
    // 70 covers both rows.
    buttons.push_back({ButtonId::ExitProgram, "Exit Program", 259, 260, 120, 70});
    return buttons;
}

// The date selectors' buttons; the one for data entry has no "First Entered Draw" and
// a wide "Last Entered Draw".
std::vector<ButtonSpec> SelectorButtons(const char* openText, bool entryKind)
{
    // The left half is a grid of two columns, 150 pixels wide, and three rows, 40 pixels high; the
    // right half holds two tall buttons, which together cover the same 120 pixels of height.
    std::vector<ButtonSpec> buttons = {
        {ButtonId::OpenSubView, openText, 318, 310, 310, 60},
        {ButtonId::ExitView, "Exit", 318, 370, 310, 60},
        {ButtonId::OneDrawBack, "1 Draw Back", 10, 310, 150, 40},
        {ButtonId::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
    };
    if (!entryKind)
        buttons.push_back({ButtonId::FirstDraw, "First Entered Draw", 10, 390, 150, 40});
    buttons.push_back({ButtonId::OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40});
    buttons.push_back({ButtonId::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40});
    // Without "First Entered Draw" the left cell of the bottom row would stay empty, so the data
    // entry selector stretches this button over both columns, from x = 10 to x = 310.
    if (entryKind)
        buttons.push_back({ButtonId::LastDraw, "Last Entered Draw", 10, 390, 300, 40});
    else
        buttons.push_back({ButtonId::LastDraw, "Last Entered Draw", 160, 390, 150, 40});
    return buttons;
}

// The shared reset of the views that start on the first period. The random source goes unused, but
// the parameter has to be there for the function to fit resetOnOpening. The tested number is left
// alone, so it carries over from one view to the next.
void FirstPeriod(SharedState& state, RandomSource&)
{
    state.TimePeriod = kFirstPeriod;
}

// In the order the command line lists them: each date selector before the window it opens.
std::array<WindowDescriptor, kViewCodes> BuildKinds()
{
    // Designated initialisers must keep the order in which WindowDescriptor declares its members,
    // and a member left out takes its default. The array length is kViewCodes, so a surplus entry
    // does not compile, but a forgotten one would silently leave a default descriptor at the end.
    // The frequency chart and the trend graph set no reset, so the table does not overwrite the
    // SelectedDraw picked in their selector.
    std::array<WindowDescriptor, kViewCodes> kinds = {
        {
            {.code = ViewCode::MainOnly,
             .name = "main",
             .caption = "Velmora 'Lotto 6/44' Analyzer",
             .help = CommandId::About,
             .buttons = MainButtons(),
             .resetOnOpening =
                 [](SharedState& state, RandomSource& random) {
                     // Gives the random set its first content, so the random generator has numbers
                     // to show before its button is pressed. Sorting is left to that view's own
                     // reset further down.
                     GenerateRandomSet(random, state.RandomSet);
                     // The starting number for all views that take one; their own resets set at
                     // most the period.
                     state.TestedNumber = 1;
                 },
             .make = Make<MainWindow>},
            {.code = ViewCode::FrequencyAnalyzer,
             .name = "frequency",
             .caption = "Frequency Analyzer",
             .menu = ViewMenu("menu1", {}, {CommandId::HelpFrequencyAnalyzer, "Frequency Analyzer Help"}),
             .help = CommandId::HelpFrequencyAnalyzer,
             .lastPeriod = kLastRecentPeriod,
             .buttons = PeriodButtons(),
             .opener = ButtonId::FrequencyAnalyses,
             .mainHelp = MenuItem{CommandId::HelpFrequencyAnalyzer, "Frequency Analyzer Help"},
             .resetOnOpening = FirstPeriod,
             .make = Make<FrequencyAnalyzerView>},
            {.code = ViewCode::RegressionAnalyzer,
             .name = "regression",
             .caption = "Regression Analyzer",
             .menu = ViewMenu("menu2", {NumberToTestPopup()},
                              {CommandId::HelpRegressionAnalyzer, "Regression Analyzer Help"}),
             .help = CommandId::HelpRegressionAnalyzer,
             .takesNumber = true,
             .buttons = NumberButtons("Number DOWN", ButtonId::ExitView),
             .opener = ButtonId::RegressionAnalyses,
             .mainHelp = MenuItem{CommandId::HelpRegressionAnalyzer, "Regression Analyzer Help"},
             .resetOnOpening = FirstPeriod,
             .make = Make<RegressionAnalyzerView>},
            {.code = ViewCode::ConjunctionAnalyzer,
             .name = "conjunction",
             .caption = "Conjunction Analyzer",
             .menu = ViewMenu("menu3", {}, {CommandId::HelpConjunctionAnalyzer, "Conjunction Analyzer Help"}),
             .help = CommandId::HelpConjunctionAnalyzer,
             .lastPeriod = kLastRecentPeriod,
             .takesNumber = true,
             .buttons = PeriodButtons(),
             .opener = ButtonId::ConjunctionAnalyses,
             .mainHelp = MenuItem{CommandId::HelpConjunctionAnalyzer, "Conjunction Analyzer Help"},
             .resetOnOpening = FirstPeriod,
             .make = Make<ConjunctionAnalyzerView>},
            {.code = ViewCode::OverdueChart,
             .name = "overdue",
             .caption = "'OVERDUE' Chart",
             .menu = ViewMenu("menu4", {}, {CommandId::HelpOverdueChart, "'OVERDUE' Chart Help"}),
             .help = CommandId::HelpOverdueChart,
             .buttons = {{ButtonId::ExitView, "Exit", 7, 395, 625, 40}},
             .opener = ButtonId::OverdueChart,
             .mainHelp = MenuItem{CommandId::HelpOverdueChart, "'OVERDUE' Chart Help"},
             .resetOnOpening = FirstPeriod,
             .make = Make<OverdueChartView>},
            {.code = ViewCode::FrequencyChartSelector,
             .name = "frequency-chart-dates",
             .caption = "Frequency Chart - Select Date",
             .menu = ViewMenu("menu5", {GoBackPopup(), GoForwardPopup()},
                              {CommandId::HelpFrequencyChartSelector, "Frequency Chart - Select Date Help"}),
             .help = CommandId::HelpFrequencyChartSelector,
             .dates = DateRange::Archive,
             .buttons = SelectorButtons("View Chart", false),
             .opener = ButtonId::FrequencyChart,
             .mainHelp = MenuItem{CommandId::HelpFrequencyChart, "Frequency Chart Help"},
             .resetOnOpening = [](SharedState& state,
                                  RandomSource&) { state.SelectedDraw = state.history.TotalDraws() - 1; },
             .make = Make<DateSelectorView>},
            {.code = ViewCode::FrequencyChart,
             .name = "frequency-chart",
             .caption = "Frequency Chart",
             .menu = ViewMenu("menu_1", {}, {CommandId::HelpFrequencyChartView, "Frequency Chart Help"}),
             .help = CommandId::HelpFrequencyChartView,
             .dates = DateRange::Archive,
             .buttons = {{ButtonId::LeaveSubView, "Exit", 383, 396, 250, 40}},
             .selector = ViewCode::FrequencyChartSelector,
             .make = Make<FrequencyChartView>},
            {.code = ViewCode::Patterns,
             .name = "patterns",
             .caption = "Patterns",
             .menu = ViewMenu("menu6", {}, {CommandId::HelpPatterns, "Patterns Help"}),
             .help = CommandId::HelpPatterns,
             .takesNumber = true,
             .buttons = {{ButtonId::ExitView, "Exit", 7, 395, 625, 40}},
             .opener = ButtonId::Patterns,
             .mainHelp = MenuItem{CommandId::HelpPatterns, "'Patterns' Help"},
             .resetOnOpening = FirstPeriod,
             .make = Make<PatternsView>},
            {.code = ViewCode::SkippingHabit,
             .name = "skipping",
             .caption = "Skipping Habit Table",
             .menu = ViewMenu("menu9", {NumberToTestPopup(), TimePeriodPopup()},
                              {CommandId::HelpSkippingHabit, "Skipping Habit Table Help"}),
             .help = CommandId::HelpSkippingHabit,
             .lastPeriod = kLastPeriod,
             .takesNumber = true,
             .buttons = NumberButtons("Number DN", ButtonId::ExitView),
             .opener = ButtonId::SkippingHabit,
             .mainHelp = MenuItem{CommandId::HelpSkippingHabit, "Skipping Habit Table Help"},
             .resetOnOpening = FirstPeriod,
             .make = Make<SkippingHabitView>},
            {.code = ViewCode::TrendGraphSelector,
             .name = "trend-dates",
             .caption = "Archives - Trend Graph Select Date",
             .menu = ViewMenu("menu8", {GoBackPopup(), GoForwardPopup()},
                              {CommandId::HelpTrendSelector, "Archives and Trend Graph - Select Date Help"}),
             .help = CommandId::HelpTrendSelector,
             .dates = DateRange::Archive,
             .buttons = SelectorButtons("View Graph", false),
             .opener = ButtonId::ArchivesAndTrend,
             .mainHelp = MenuItem{CommandId::HelpTrendGraph, "Archives and Trend Graph Help"},
             .resetOnOpening = [](SharedState& state, RandomSource&) { state.SelectedDraw = 0; },
             .make = Make<DateSelectorView>},
            {.code = ViewCode::TrendGraph,
             .name = "trend",
             .caption = "Trend Graph",
             .menu = ViewMenu("menu_2", {NumberToTestPopup()}, {CommandId::HelpTrendGraphView, "Trend Graph Help"}),
             .help = CommandId::HelpTrendGraphView,
             .takesNumber = true,
             .dates = DateRange::Archive,
             .buttons = NumberButtons("Number DN", ButtonId::LeaveSubView),
             .selector = ViewCode::TrendGraphSelector,
             .make = Make<TrendGraphView>},
            {.code = ViewCode::EntrySelector,
             .name = "entry-dates",
             .caption = "Enter New or Change Old Data - Select Date",
             .menu = ViewMenu("menu7", {}, {CommandId::HelpEntrySelector, "Entering New or Changing Old Data Help"}),
             .help = CommandId::HelpEntrySelector,
             .dates = DateRange::RecentRows,
             .buttons = SelectorButtons("Enter/Change Data", true),
             .opener = ButtonId::EnterData,
             .mainHelp = MenuItem{CommandId::HelpDataEntry, "Enter New or Change Old Data Help"},
             .resetOnOpening =
                 [](SharedState& state, RandomSource&) {
                     // The slot and the draw index must name the same draw. Slots count the recent
                     // rows from 1, so the newest draw is in slot kRecentRows; draw indexes count
                     // the whole history from 0, so with 1000 draws the newest is 999.
                     state.EntrySlot = DrawHistory::kRecentRows;
                     state.SelectedDraw = state.history.TotalDraws() - 1;
                 },
             .make = Make<DateSelectorView>},
            {.code = ViewCode::DataEntry,
             .name = "entry",
             .caption = "Enter New Data",
             .menu = ViewMenu("menu_3", {}, {CommandId::HelpDataEntryView, "Enter New or Change Old Data Help"}),
             .help = CommandId::HelpDataEntryView,
             .dates = DateRange::RecentRows,
             .buttons = {{ButtonId::SaveEntry, "Save New Data and Exit", 353, 140, 279, 80},
                         {ButtonId::LeaveSubView, "Exit without Saving", 353, 356, 279, 80}},
             .selector = ViewCode::EntrySelector,
             .resetOnOpening = DataEntryView::LoadEntry,
             .make = Make<DataEntryView>},
            {.code = ViewCode::RandomGenerator,
             .name = "random",
             .caption = "Random Numbers Generator",
             .menu = ViewMenu("menu0", {}, {CommandId::HelpRandomGenerator, "Random Number Generator Help"}),
             .help = CommandId::HelpRandomGenerator,
             .buttons = {{ButtonId::GenerateRandom, "Generate New Random Numbers", 7, 386, 410, 50},
                         {ButtonId::ExitView, "Exit", 417, 386, 215, 50}},
             .opener = ButtonId::RandomGenerator,
             .mainHelp = MenuItem{CommandId::HelpRandomGenerator, "Random Generator Help"},
             // The set is shown sorted, and stays sorted from its first display on.
             .resetOnOpening = [](SharedState& state, RandomSource&) { SortRandomSet(state.RandomSet); },
             .make = Make<RandomGeneratorView>},
        }};
    // The main window's Help menu offers the help of every view it opens, in this order.
    std::vector<MenuItem> helps;
    // Entries without mainHelp add nothing: these are the main window itself and the sub-views,
    // whose selectors already supply an item. Moving an entry in the table therefore also moves
    // its item in the Help menu.
    for (const WindowDescriptor& kind : kinds) {
        if (kind.mainHelp)
            helps.push_back(*kind.mainHelp);
    }
    // Has to come after the loop, since the menu needs the finished list. It relies on the main
    // window being the first entry; with another one in front, that window would get the main menu
    // instead.
    kinds.front().menu = MainMenu(std::move(helps));
    return kinds;
}

} // namespace

std::span<const WindowDescriptor> WindowDescriptors()
{
    // Built once, on the first call, and the language guards this against several threads arriving
    // together. Nothing that BuildKinds calls may come back to this function, because re-entering
    // the initialisation of a static is undefined behaviour.
    static const std::array<WindowDescriptor, kViewCodes> kinds = BuildKinds();
    return kinds;
}

const WindowDescriptor& DescriptorOf(ViewCode code)
{
    // This is only a span over the static table, so the reference returned below outlives it.
    const auto kinds = WindowDescriptors();
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [code](const WindowDescriptor& kind) { return kind.code == code; });
    // A code without an entry ends in an exception, so a caller that gets a reference can use it
    // without a test.
    if (found == kinds.end())
        throw std::out_of_range("no window kind with code " + std::to_string(static_cast<int>(code)));
    return *found;
}

// Looks a window up by its exact name, so "trend" finds the graph and "trend-dates" its selector.
// An unknown name is an ordinary result here and gives null instead of an exception; callers must
// test for it.
const WindowDescriptor* DescriptorNamed(std::string_view name)
{
    const auto kinds = WindowDescriptors();
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [name](const WindowDescriptor& kind) { return kind.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

// Lists the buttons to press, in order, to get from the main window to the given one. For the
// trend graph this is ArchivesAndTrend, which opens its selector, and then OpenSubView; for the
// patterns view it is just Patterns. An unknown code throws in DescriptorOf.
std::vector<ButtonId> PressesToOpen(ViewCode code)
{
    const WindowDescriptor& window = DescriptorOf(code);
    // The selector's opener is read without a test, so every entry named as a selector must have
    // one. The path covers one level only: a selector that was itself a sub-view would not work
    // here.
    if (window.IsSubView())
        return {*DescriptorOf(window.selector).opener, ButtonId::OpenSubView};
    if (window.opener)
        return {*window.opener};
    // Only a window with neither selector nor opener gets here. In this table that is the main
    // window, which needs no press.
    return {};
}

// Follows the link backwards: the table stores the selector in the sub-view's entry, so the search
// compares that member and not the code. EntrySelector, for example, leads to the DataEntry entry.
// The first match wins, so a selector can serve only one sub-view.
const WindowDescriptor& SubViewOf(ViewCode selector)
{
    const auto kinds = WindowDescriptors();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [selector](const WindowDescriptor& kind) { return kind.selector == selector; });
    // Reached when no entry names the code as its selector, so callers should pass the code of a
    // date selector.
    if (found == kinds.end())
        throw std::out_of_range("no sub-view of code " + std::to_string(static_cast<int>(selector)));
    return *found;
}
