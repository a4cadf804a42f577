#pragma once

#include "shell/ViewWindow.h"

// The running trend of the tested number over up to 600 draws from the chosen draw.
class TrendGraphView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Trend Graph";

    TrendGraphView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;
};
