#pragma once

#include "shell/ViewWindow.h"

// The lengths of the runs of draws the tested number skipped, per period.
class SkippingHabitView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Skipping Habit Table";

    SkippingHabitView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;
};
