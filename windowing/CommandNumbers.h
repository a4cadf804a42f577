#pragma once

// Control ids of the push buttons and command numbers of the menu items and of the
// internal command. Both arrive in one command table keyed by number; each has one
// name here, used everywhere.

enum class ButtonId : int {
    // The main window's buttons.
    FrequencyAnalyses = 1000,
    RegressionAnalyses = 1001,
    ConjunctionAnalyses = 1002,
    OverdueChart = 1003,
    FrequencyChart = 1004,
    Patterns = 1005,
    EnterData = 1006,
    ArchivesAndTrend = 1007,
    SkippingHabit = 1008,
    RandomGenerator = 1009,
    ExitProgram = 1010,

    // The period buttons, TimePeriod 1..5.
    PeriodTwoYears = 717,
    PeriodOneYear = 718,
    PeriodSixMonths = 719,
    PeriodThreeMonths = 720,
    PeriodSixWeeks = 721,

    // Buttons the views share.
    ExitView = 1013,
    NumberDown = 1015,
    NumberUp = 1016,
    LeaveSubView = 1017,
    GenerateRandom = 1019,
    OpenSubView = 1020,
    OneDrawBack = 1021,
    OneDrawAhead = 1022,
    EightDrawsBack = 1023,
    EightDrawsAhead = 1024,
    FirstDraw = 1025,
    LastDraw = 1026,

    // The data entry's own use of id 1000.
    SaveEntry = 1000,
};

enum class CommandId : int {
    About = 12,

    // "Time Period": TimePeriod 1..6.
    PeriodTwoYears = 101,
    PeriodSinceFirstDraw = 106,

    // The main menu's help items, one per view.
    HelpFrequencyAnalyzer = 109,
    HelpRegressionAnalyzer = 110,
    HelpConjunctionAnalyzer = 111,
    HelpOverdueChart = 112,
    HelpFrequencyChart = 113,
    HelpPatterns = 114,
    HelpDataEntry = 115,
    HelpTrendGraph = 116,
    HelpSkippingHabit = 117,
    HelpRandomGenerator = 118,

    // The internal command of the data entry's save button.
    CM_ENTRY_SAVE = 119,

    // "Go Back" and "Go Forward": 100, 200, 500 and 1000 draws.
    GoBack100 = 301,
    GoBack1000 = 304,
    GoForward100 = 401,
    GoForward1000 = 404,

    // "Number to Test": TestedNumber 1..44.
    NumberFirst = 601,
    NumberLast = 644,

    // The help items of the date selectors and their sub-views.
    HelpFrequencyChartSelector = 1131,
    HelpFrequencyChartView = 1132,
    HelpEntrySelector = 1151,
    HelpDataEntryView = 1152,
    HelpTrendSelector = 1161,
    HelpTrendGraphView = 1162,
};

// The number both kinds have in the command table.
constexpr int NumberOf(ButtonId id)
{
    return static_cast<int>(id);
}
constexpr int NumberOf(CommandId command)
{
    return static_cast<int>(command);
}

// The members of the ranges, counted from 1 (period, tested number) or 0 (step).
constexpr ButtonId PeriodButton(int period)
{
    return static_cast<ButtonId>(NumberOf(ButtonId::PeriodTwoYears) + period - 1);
}
constexpr CommandId PeriodCommand(int period)
{
    return static_cast<CommandId>(NumberOf(CommandId::PeriodTwoYears) + period - 1);
}
constexpr CommandId NumberCommand(int number)
{
    return static_cast<CommandId>(NumberOf(CommandId::NumberFirst) + number - 1);
}
constexpr CommandId GoBackCommand(int step)
{
    return static_cast<CommandId>(NumberOf(CommandId::GoBack100) + step);
}
constexpr CommandId GoForwardCommand(int step)
{
    return static_cast<CommandId>(NumberOf(CommandId::GoForward100) + step);
}
constexpr CommandId MainHelpCommand(int item)
{
    return static_cast<CommandId>(NumberOf(CommandId::HelpFrequencyAnalyzer) + item);
}

constexpr int kGoSteps = 4;        // GoBackCommand(0..3), GoForwardCommand(0..3)
constexpr int kMainHelpItems = 10; // MainHelpCommand(0..9)
