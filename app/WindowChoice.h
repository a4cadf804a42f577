#pragma once

#include "windowing/WindowDescriptor.h"

#include <optional>
#include <string>
#include <string_view>

class AnalyzerApplication;
class DrawHistory;
class QCommandLineParser;

// The windows a picture can show, by the names their descriptors give them, and the
// settings they offer, read from the options --period, --number and --date as their
// descriptors say: a period by its name (2-years .. 6-weeks, and all for "Since March
// 8, 1995" where the window has it), a tested number 1..44, the date of a draw the
// window can choose.

// "main, frequency, ..." for a message.
std::string WindowKindNames();
// "unknown window 'graph'", with the window meant or the list of them.
std::string UnknownWindowProblem(const std::string& name);

// The options as given; an option left out keeps what the window starts with.
struct WindowOptions {
    std::optional<std::string> period;
    std::optional<std::string> number;
    std::optional<std::string> date;
};

// --period, --number and --date, for the picture and report commands; `whenLeftOut`
// says which period they take when the option is left out ("2-years when left out").
void AddSettingOptions(QCommandLineParser& parser, std::string_view whenLeftOut);
// --period alone, for a command that takes no number or date.
void AddPeriodOption(QCommandLineParser& parser, std::string_view whenLeftOut);
// "2-years when left out": the words for the period a command takes without --period.
std::string PeriodWhenLeftOut(int timePeriod);
WindowOptions PeriodOptionOf(const QCommandLineParser& parser);
WindowOptions SettingOptionsOf(const QCommandLineParser& parser);

// The settings, checked against what the window offers: TimePeriod, TestedNumber and
// the chosen draw's index.
struct WindowSetting {
    std::optional<int> period;
    std::optional<int> number;
    std::optional<int> draw;
};

struct SettingReading {
    WindowSetting setting;
    std::string problem; // empty when every option is one the window offers
};

// `what` names the window or report in a message: "the overdue chart takes no period".
SettingReading ReadSetting(const WindowOptions& options, int lastPeriod, bool takesNumber, DateRange dates,
                           const DrawHistory& history, std::string_view what);

// The draw a date names among all the history's draws, for an option such as --from;
// `problem` says why there is none.
std::optional<int> ReadHistoryDate(const std::string& text, std::string_view option, const DrawHistory& history,
                                   std::string& problem);

// Opens the window through the main window's buttons, as a user would, and gives it
// the setting through the commands its menus and buttons send.
void OpenWindow(AnalyzerApplication& application, const WindowDescriptor& kind, const WindowSetting& setting);
