#pragma once

#include "shell/ViewWindow.h"

// The weighted hot-and-cold rating of every number on a 0-to-10 scale.
class OverdueChartView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "'OVERDUE' Chart";

    OverdueChartView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;
};
