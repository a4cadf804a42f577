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
    // Opens on the draw chosen in its selector, SelectedDraw, as the first graphed one.
    TrendGraphView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;

private:
    void DrawTexts(Canvas& canvas, const TrendSeries& series) const;
    static void DrawGrid(Canvas& canvas);
    static void DrawTrendLine(Canvas& canvas, const TrendSeries& series);

    std::string m_dateText; // the first graphed draw's date
};
