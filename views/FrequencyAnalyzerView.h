#pragma once

#include "views/CountChart.h"
#include "windowing/ViewWindow.h"

// Bar chart of how many draws of the chosen period contain each number; the period buttons repaint it.
class FrequencyAnalyzerView final : public ViewWindow {
public:
    FrequencyAnalyzerView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;
};
