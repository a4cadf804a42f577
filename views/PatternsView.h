#pragma once

#include "windowing/ViewWindow.h"

#include <optional>

// A mark for every number of every draw of two years, the indicated number in yellow.
// A left click on a row makes that row's number the indicated one (TestedNumber) and
// redraws the marks at once.
class PatternsView final : public ViewWindow {
public:
    // The rows of the chart: number n owns the band y = 7n+27 .. 7n+33, so the band
    // of all 44 rows runs from y = 34 to 341.
    static constexpr int kBandTop = 34;
    static constexpr int kBandBottom = 341;
    static constexpr int kRowPitch = 7;
    static constexpr int RowTop(int number) { return kBandTop + kRowPitch * (number - 1); }
    // The number whose row holds y; none above or below the band.
    static std::optional<int> NumberAtRow(int y);
    // The column of RecentDraws row 1..208: x = 8 (two years back) to 629 (the newest).
    static constexpr int ColumnX(int row) { return 3 * row + 5; }

    PatternsView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;
    void LeftButtonDown(int x, int y) override;
    // A typed number is a click on its row.
    void TypeNumber(int number) override;

private:
    void DrawFrameAndAxis(Canvas& canvas) const;
    void DrawChart(Canvas& canvas) const;
};
