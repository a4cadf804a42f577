#pragma once

#include "shell/ViewWindow.h"

// How often every number was drawn together with the tested number; a click on a column chooses the number.
class ConjunctionAnalyzerView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Conjunction Analyzer";

    ConjunctionAnalyzerView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;
};
