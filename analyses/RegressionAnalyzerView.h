#pragma once

#include "shell/ViewWindow.h"

// The tested number's drawings over two years with its least-squares regression per period.
class RegressionAnalyzerView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Regression Analyzer";

    RegressionAnalyzerView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;
};
