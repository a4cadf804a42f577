#pragma once

#include "views/CountChart.h"
#include "windowing/ViewWindow.h"

#include <array>

// Rates every number from 0 (hot) to 10 (cold, overdue) from its drawing frequency in five
// segments of the last two years, the newer segments weighing more.
class OverdueChartView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "'OVERDUE' Chart";

    OverdueChartView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;

    using ScoreTable = std::array<double, kHighestNumber + 1>; // element 0 unused

    // Sum over the segments p = 1..5 of p * (6/44 - c / PeriodHalf[p]), where c is the
    // number of the segment's draws that contain the number.
    static ScoreTable OverdueScores(const DrawHistory& history);

    // The scores shifted so that the lowest is 0, the vertical scale u in pixels per
    // score unit and the bar height of each number, a multiple of 4 pixels.
    struct Rating {
        ScoreTable shifted{};
        int scale = 1;
        std::array<int, kHighestNumber + 1> heights{};
    };
    static Rating RateScores(const ScoreTable& scores);
};
