#pragma once

#include "reports/ReportTable.h"

#include <optional>
#include <string>

class AnalyzerApplication;
class DrawHistory;
struct WindowDescriptor;

// What a window's figures depend on: its TimePeriod, TestedNumber and SelectedDraw.
struct FigureSetting {
    int period = 1;
    int number = 1;
    int draw = 0;
};

// The figures the window on top shows, as the report command writes them for the same
// window in the same state; the windows without figures of their own (the main window,
// the date selectors, the patterns, the data entry, the random numbers) have none.
class WindowFigures {
public:
    static std::optional<ReportTable> Report(const AnalyzerApplication& application);
    // The figures of a window of that kind in that setting, named after the kind; none
    // for a kind without figures, or a period it has no chart for.
    static std::optional<ReportTable> ReportOf(const WindowDescriptor& kind, const DrawHistory& history,
                                               const FigureSetting& setting);
    // The report as aligned text; empty for a window without figures.
    static std::string Text(const AnalyzerApplication& application);
    // Puts the report on the clipboard as text, with its CSV form beside it (text/csv).
    static void Copy(const AnalyzerApplication& application);
    // What the window shows in words: its period, number or date, such as
    // "Number 24, Past Year"; empty where it shows one fixed thing.
    static std::string Scope(const AnalyzerApplication& application);
};
