#pragma once

#include "analysis/PeriodRegression.h"
#include "windowing/ViewWindow.h"

#include <string>

// The tested number's drawings over two years with its least-squares regression per period.
class RegressionAnalyzerView final : public ViewWindow {
public:
    RegressionAnalyzerView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;

    // The four number fields of one period's row, exactly as they are drawn.
    struct RowTexts {
        std::string factor;        // 7 characters; " ---.--" when the line is too steep to show
        std::string correlation;   // 8 characters; "  --.---" when a deviation is 0
        std::string determination; // 9 characters, "{" percent "%}"
        std::string frequency;     // "%" included; 6 characters, 7 for "100.00%"
    };
    static RowTexts RowTextsOf(const PeriodRegression& regression);
};
