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

template <class View>
std::unique_ptr<ViewWindow> Make(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind)
{
    return std::make_unique<View>(application, owner, kind);
}

// The five period buttons and the Exit button of the frequency and conjunction
// analyzers.
std::vector<ButtonSpec> PeriodButtons()
{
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
    buttons.push_back({ButtonId::ExitProgram, "Exit Program", 259, 260, 120, 70});
    return buttons;
}

// The date selectors' buttons; the one for data entry has no "First Entered Draw" and
// a wide "Last Entered Draw".
std::vector<ButtonSpec> SelectorButtons(const char* openText, bool entryKind)
{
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
    if (entryKind)
        buttons.push_back({ButtonId::LastDraw, "Last Entered Draw", 10, 390, 300, 40});
    else
        buttons.push_back({ButtonId::LastDraw, "Last Entered Draw", 160, 390, 150, 40});
    return buttons;
}

void FirstPeriod(SharedState& state, RandomSource&)
{
    state.TimePeriod = 1;
}

std::array<WindowDescriptor, 14> BuildKinds()
{
    return {{
        {ViewCode::MainOnly, "Velmora 'Lotto 6/44' Analyzer", "menum", CommandId::About, MainButtons(), std::nullopt,
         ViewCode::MainOnly,
         [](SharedState& state, RandomSource& random) {
             GenerateRandomSet(random, state.RandomSet);
             state.TestedNumber = 1;
         },
         Make<MainWindow>},
        {ViewCode::FrequencyAnalyzer, "Frequency Analyzer", "menu1", CommandId::HelpFrequencyAnalyzer, PeriodButtons(),
         ButtonId::FrequencyAnalyses, ViewCode::MainOnly, FirstPeriod, Make<FrequencyAnalyzerView>},
        {ViewCode::RegressionAnalyzer, "Regression Analyzer", "menu2", CommandId::HelpRegressionAnalyzer,
         NumberButtons("Number DOWN", ButtonId::ExitView), ButtonId::RegressionAnalyses, ViewCode::MainOnly,
         FirstPeriod, Make<RegressionAnalyzerView>},
        {ViewCode::ConjunctionAnalyzer, "Conjunction Analyzer", "menu3", CommandId::HelpConjunctionAnalyzer,
         PeriodButtons(), ButtonId::ConjunctionAnalyses, ViewCode::MainOnly,
         [](SharedState& state, RandomSource&) {
             state.TimePeriod = 1;
             state.ConjunctionClickX = ConjunctionAnalyzerView::kNoClick;
         },
         Make<ConjunctionAnalyzerView>},
        {ViewCode::OverdueChart, "'OVERDUE' Chart", "menu4", CommandId::HelpOverdueChart,
         {{ButtonId::ExitView, "Exit", 7, 395, 625, 40}}, ButtonId::OverdueChart, ViewCode::MainOnly, FirstPeriod,
         Make<OverdueChartView>},
        {ViewCode::FrequencyChartSelector, "Frequency Chart - Select Date", "menu5",
         CommandId::HelpFrequencyChartSelector, SelectorButtons("View Chart", false), ButtonId::FrequencyChart,
         ViewCode::MainOnly,
         [](SharedState& state, RandomSource&) {
             state.SelectedDraw = static_cast<std::int16_t>(state.history.TotalDraws() - 1);
         },
         Make<DateSelectorView>},
        {ViewCode::Patterns, "Patterns", "menu6", CommandId::HelpPatterns,
         {{ButtonId::ExitView, "Exit", 7, 395, 625, 40}}, ButtonId::Patterns, ViewCode::MainOnly,
         [](SharedState& state, RandomSource&) {
             state.LastClickY = PatternsView::kNoClick;
             state.TimePeriod = 1;
         },
         Make<PatternsView>},
        {ViewCode::EntrySelector, "Enter New or Change Old Data - Select Date", "menu7", CommandId::HelpEntrySelector,
         SelectorButtons("Enter/Change Data", true), ButtonId::EnterData, ViewCode::MainOnly,
         [](SharedState& state, RandomSource&) {
             state.EntrySlot = DrawHistory::kRingSlots;
             state.SelectedDraw = static_cast<std::int16_t>(state.history.TotalDraws() - 1);
         },
         Make<DateSelectorView>},
        {ViewCode::TrendGraphSelector, "Archives - Trend Graph Select Date", "menu8", CommandId::HelpTrendSelector,
         SelectorButtons("View Graph", false), ButtonId::ArchivesAndTrend, ViewCode::MainOnly,
         [](SharedState& state, RandomSource&) { state.SelectedDraw = 0; }, Make<DateSelectorView>},
        {ViewCode::SkippingHabit, "Skipping Habit Table", "menu9", CommandId::HelpSkippingHabit,
         NumberButtons("Number DN", ButtonId::ExitView), ButtonId::SkippingHabit, ViewCode::MainOnly, FirstPeriod,
         Make<SkippingHabitView>},
        {ViewCode::RandomGenerator, "Random Numbers Generator", "menu0", CommandId::HelpRandomGenerator,
         {{ButtonId::GenerateRandom, "Generate New Random Numbers", 7, 386, 410, 50},
          {ButtonId::ExitView, "Exit", 417, 386, 215, 50}},
         ButtonId::RandomGenerator, ViewCode::MainOnly,
         // The set is shown sorted, and stays sorted from its first display on.
         [](SharedState& state, RandomSource&) { SortRandomSet(state.RandomSet); }, Make<RandomGeneratorView>},
        {ViewCode::FrequencyChart, "Frequency Chart", "menu_1", CommandId::HelpFrequencyChartView,
         {{ButtonId::LeaveSubView, "Exit", 383, 396, 250, 40}}, std::nullopt, ViewCode::FrequencyChartSelector,
         nullptr, Make<FrequencyChartView>},
        {ViewCode::TrendGraph, "Trend Graph", "menu_2", CommandId::HelpTrendGraphView,
         NumberButtons("Number DN", ButtonId::LeaveSubView), std::nullopt, ViewCode::TrendGraphSelector, nullptr,
         Make<TrendGraphView>},
        {ViewCode::DataEntry, "Enter New Data", "menu_3", CommandId::HelpDataEntryView,
         {{ButtonId::SaveEntry, "Save New Data and Exit", 353, 140, 279, 80},
          {ButtonId::LeaveSubView, "Exit without Saving", 353, 356, 279, 80}},
         std::nullopt, ViewCode::EntrySelector, DataEntryView::LoadEntry, Make<DataEntryView>},
    }};
}

} // namespace

std::span<const WindowDescriptor> WindowDescriptors()
{
    static const std::array<WindowDescriptor, 14> kinds = BuildKinds();
    return kinds;
}

const WindowDescriptor& DescriptorOf(ViewCode code)
{
    const auto kinds = WindowDescriptors();
    const auto found = std::find_if(kinds.begin(), kinds.end(), [code](const WindowDescriptor& kind) { return kind.code == code; });
    if (found == kinds.end())
        throw std::out_of_range("no window kind with code " + std::to_string(static_cast<int>(code)));
    return *found;
}

std::vector<ButtonId> PressesToOpen(ViewCode code)
{
    const WindowDescriptor& window = DescriptorOf(code);
    if (window.IsSubView())
        return {*DescriptorOf(window.selector).opener, ButtonId::OpenSubView};
    if (window.opener)
        return {*window.opener};
    return {};
}

const WindowDescriptor& SubViewOf(ViewCode selector)
{
    const auto kinds = WindowDescriptors();
    const auto found
        = std::find_if(kinds.begin(), kinds.end(), [selector](const WindowDescriptor& kind) { return kind.selector == selector; });
    if (found == kinds.end())
        throw std::out_of_range("no sub-view of code " + std::to_string(static_cast<int>(selector)));
    return *found;
}
