#pragma once

#include "shell/ViewWindow.h"

// Entering the numbers of the next draw, or correcting a recorded one, on a grid of the numbers 1 to 44.
class DataEntryView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Enter New Data";

    DataEntryView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;
};
