#pragma once

#include "shell/ViewWindow.h"

// A mark for every number of every draw of two years, the indicated number highlighted; a click chooses it.
class PatternsView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Patterns";

    PatternsView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;
};
