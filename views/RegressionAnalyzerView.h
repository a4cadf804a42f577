#pragma once

#include "history/DrawHistory.h"
#include "windowing/ViewWindow.h"

#include <array>
#include <cstdint>
#include <string>

// The tested number's drawings over two years with its least-squares regression per period.
class RegressionAnalyzerView final : public ViewWindow {
public:
    static constexpr const char* kCaption = "Regression Analyzer";

    RegressionAnalyzerView(AnalyzerApplication& application, ViewWindow* owner);

    void Paint(Canvas& canvas) override;

    // Element i (1..208) is 1 when RecentDraws row i contains the number; element 0 is unused.
    using HitSeries = std::array<std::uint8_t, DrawHistory::kRingSlots + 1>;
    static HitSeries HitSeriesOf(const DrawHistory& history, int number);

    // The least-squares line of the hits y_k = hits[first + k - 1] against the
    // positions x_k = k, k = 1..count.
    struct PeriodRegression {
        int first = 0;
        int count = 0;
        double meanX = 0;
        double meanY = 0;
        double sumXY = 0;
        double sumXX = 0;
        double sumYY = 0;
        double slope = 0;
        double intercept = 0;
        double covariance = 0;
        double deviationX = 0;
        double deviationY = 0;
        double startValue = 0; // the line at x = 0
        double endValue = 0;   // the line at x = count
    };
    // The regression of TimePeriod 1..5 (rows PeriodStart[period]..208).
    static PeriodRegression RegressionOf(const HitSeries& hits, int period);

    // The four number fields of one period's row, exactly as they are drawn.
    struct RowTexts {
        std::string factor;        // 7 characters; " ---.--" when the line is too steep to show
        std::string correlation;   // 8 characters; "  --.---" when a deviation is 0
        std::string determination; // 9 characters, "{" percent "%}"
        std::string frequency;     // "%" included; 6 characters, 7 for "100.00%"
    };
    static RowTexts RowTextsOf(const PeriodRegression& regression);
};
