#pragma once

#include "analysis/TrendSeries.h"
#include "windowing/ViewWindow.h"

#include <string>

// The running trend of the tested number over up to 600 draws from the chosen draw:
// a red line that climbs 6.33 pixels for every draw that holds the number and sinks
// one pixel for every draw that does not. "Number DN", "Number UP" and the
// "Number to Test" menu choose the number and repaint.
class TrendGraphView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Trend Graph";

    // dateText: the date of the first graphed draw as the selector composed it.
    TrendGraphView(AnalyzerApplication& application, ViewWindow* owner, std::string dateText);

    void Paint(Canvas& canvas) const override;

private:
    void DrawTexts(Canvas& canvas, const TrendSeries& series) const;
    static void DrawGrid(Canvas& canvas);
    static void DrawTrendLine(Canvas& canvas, const TrendSeries& series);

    std::string m_dateText;
};
