#pragma once

// Control ids of the push buttons and command numbers of the menu items and of the
// internal commands. Both arrive in one command table keyed by number.

// Main window buttons.
constexpr int kButtonFrequencyAnalyses = 1000;   // opens view 1
constexpr int kButtonRandomGenerator = 1009;     // opens view 10
constexpr int kButtonExitProgram = 1010;

// Buttons shared by the views.
constexpr int kButtonPeriodTwoYears = 717;       // 717..721 choose TimePeriod 1..5
constexpr int kButtonPeriodSixWeeks = 721;
constexpr int kButtonExitView = 1013;
constexpr int kButtonNumberDown = 1015;
constexpr int kButtonNumberUp = 1016;
constexpr int kButtonLeaveSubView = 1017;
constexpr int kButtonGenerateRandom = 1019;
constexpr int kButtonOpenSubView = 1020;
constexpr int kButtonOneDrawBack = 1021;
constexpr int kButtonOneDrawAhead = 1022;
constexpr int kButtonEightDrawsBack = 1023;
constexpr int kButtonEightDrawsAhead = 1024;
constexpr int kButtonFirstDraw = 1025;
constexpr int kButtonLastDraw = 1026;
constexpr int kButtonSaveEntry = 1000;           // the data entry's own use of id 1000

// Menu commands.
constexpr int kCommandAbout = 12;
constexpr int kCommandPeriodFirst = 101;         // 101..106 choose TimePeriod 1..6
constexpr int kCommandPeriodLast = 106;
constexpr int kCommandHelpFirst = 109;           // 109..118, the main menu's help items
constexpr int kCommandHelpLast = 118;
constexpr int kCommandGoBackFirst = 301;         // 301..304: 100, 200, 500, 1000 draws back
constexpr int kCommandGoBackLast = 304;
constexpr int kCommandGoForwardFirst = 401;      // 401..404: the same forward
constexpr int kCommandGoForwardLast = 404;
constexpr int kCommandNumberFirst = 601;         // 601..644 choose TestedNumber 1..44
constexpr int kCommandNumberLast = 644;
constexpr int kCommandHelpFrequencySelector = 1131;
constexpr int kCommandHelpFrequencyChart = 1132;
constexpr int kCommandHelpEntrySelector = 1151;
constexpr int kCommandHelpDataEntry = 1152;
constexpr int kCommandHelpTrendSelector = 1161;
constexpr int kCommandHelpTrendGraph = 1162;

// Internal commands: addressed to the main window, executed by the focus window.
constexpr int CM_ENTRY_SAVE = 119;

// True for the About command and every help command.
constexpr bool IsDialogCommand(int command)
{
    return command == kCommandAbout || (command >= kCommandHelpFirst && command <= kCommandHelpLast)
        || command == kCommandHelpFrequencySelector || command == kCommandHelpFrequencyChart
        || command == kCommandHelpEntrySelector || command == kCommandHelpDataEntry
        || command == kCommandHelpTrendSelector || command == kCommandHelpTrendGraph;
}
