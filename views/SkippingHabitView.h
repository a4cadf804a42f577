#pragma once

#include "windowing/ViewWindow.h"

// How many draws the tested number tends to skip: for every drawing of it inside the
// period, the run of draws without it that the drawing ended, plus the run still open
// at the newest draw, counted by run length in a 10 x 10 table. Number and period
// changes redraw the table at once instead of repainting.
class SkippingHabitView final : public ViewWindow {
public:
    SkippingHabitView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;

private:
    void ShowNewSetting() override;
    static void DrawTableFrame(Canvas& canvas);
    void DrawTable(Canvas& canvas) const;
};
