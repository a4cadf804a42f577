#pragma once

#include "reports/ReportTable.h"

#include <optional>
#include <string>

class AnalyzerApplication;

// The figures the window on top shows, as the report command writes them for the same
// window in the same state; the windows without figures of their own (the main window,
// the date selectors, the patterns, the data entry, the random numbers) have none.
class WindowFigures {
public:
    static std::optional<ReportTable> Report(const AnalyzerApplication& application);
    // The report as aligned text; empty for a window without figures.
    static std::string Text(const AnalyzerApplication& application);
    // Puts the report on the clipboard as text, with its CSV form beside it (text/csv).
    static void Copy(const AnalyzerApplication& application);
    // What the window shows in words: its period, number or date, such as
    // "Number 24, Past Year"; empty where it shows one fixed thing.
    static std::string Scope(const AnalyzerApplication& application);
};
