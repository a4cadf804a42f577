#pragma once

#include "views/CountChart.h"
#include "windowing/ViewWindow.h"

// Rates every number from 0 (hot) to 10 (cold, overdue) from its drawing frequency in five
// segments of the last two years, the newer segments weighing more.
class OverdueChartView final : public ViewWindow {
public:
    OverdueChartView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;
};
