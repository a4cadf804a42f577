#pragma once

#include "views/CountChart.h"
#include "windowing/ViewWindow.h"

// How often every number was drawn together with the tested number; a click on a column chooses the number.
class ConjunctionAnalyzerView final : public ViewWindow {
public:
    ConjunctionAnalyzerView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;
    void LeftButtonDown(int x, int y) override;
    // A typed number is a click on its column.
    void TypeNumber(int number) override;

    // The clicks the chart takes: 50..621 x 31..392, from below the header down to the
    // units digits of the number labels.
    static bool IsChartClick(int x, int y);
    // The number whose 13-pixel column holds x: 50..62 is 1, 609..621 is 44.
    static int NumberAtColumn(int x);
};
