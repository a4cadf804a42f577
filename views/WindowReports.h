#pragma once

#include "reports/ReportTable.h"

#include <optional>

class DrawHistory;
struct WindowDescriptor;

// What a window's figures depend on: its TimePeriod, TestedNumber and SelectedDraw.
struct FigureSetting {
    int period = 1;
    int number = 1;
    int draw = 0;
};

// The figures a window of each kind shows, as a report named after the kind: what the
// report command writes and what the running windows copy, from one place. The windows
// without figures of their own (the main window, the date selectors, the patterns, the
// data entry, the random numbers) have none.
class WindowReports {
public:
    // None for a kind without figures, or a period it has no chart for.
    static std::optional<ReportTable> Of(const WindowDescriptor& kind, const DrawHistory& history,
                                         const FigureSetting& setting);
};
