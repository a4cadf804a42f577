#pragma once

#include "windowing/ViewWindow.h"

#include <array>
#include <cstdint>

// How many draws the tested number tends to skip: for every drawing of it inside the
// period, the run of draws without it that the drawing ended, plus the run still open
// at the newest draw, counted by run length in a 10 x 10 table. Number and period
// changes redraw the table at once (CM_DRAW_SKIP_TABLE) instead of repainting.
class SkippingHabitView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Skipping Habit Table";

    // Bin k counts runs of exactly k draws without the number; the last bin counts
    // runs of 99 draws or more.
    static constexpr int kBins = 100;
    using SkipCounts = std::array<std::int16_t, kBins>;

    // The runs of `number` that drawings inside `timePeriod` (1..6) ended, over the
    // whole archive, and the open run when the newest draw lacks the number.
    static SkipCounts CountSkips(const DrawHistory& history, int number, int timePeriod);

    SkippingHabitView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;

private:
    static void DrawTableFrame(Canvas& canvas);
    void RedrawTable(Canvas& canvas) const;
};
