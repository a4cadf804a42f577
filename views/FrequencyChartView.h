#pragma once

#include "windowing/ViewWindow.h"

#include <string>

// The counts of every number from the first draw up to the chosen draw, as a bar chart.
class FrequencyChartView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Frequency Chart";

    // countLabel: the date and draw count of the chosen draw as the selector composed it.
    FrequencyChartView(AnalyzerApplication& application, ViewWindow* owner, std::string countLabel);

    void Paint(Canvas& canvas) const override;

private:
    std::string m_countLabel;
};
