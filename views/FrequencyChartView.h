#pragma once

#include "windowing/ViewWindow.h"

#include <string>

// The counts of every number from the first draw up to the chosen draw, as a bar chart.
class FrequencyChartView final : public ViewWindow {
public:
    // Opens on the draw chosen in its selector, SelectedDraw.
    FrequencyChartView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;

private:
    std::string m_countLabel; // the chosen draw's date and draw count
};
