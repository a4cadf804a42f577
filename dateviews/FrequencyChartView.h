#pragma once

#include "shell/ViewWindow.h"

// The counts of every number from the first draw up to the chosen draw, as a bar chart.
class FrequencyChartView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Frequency Chart";

    FrequencyChartView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;
};
