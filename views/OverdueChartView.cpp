#include "views/OverdueChartView.h"

#include "history/PeriodTables.h"
#include "windowing/NumberText.h"
#include "windowing/ViewCodes.h"

namespace {

constexpr int kFullChartHeight = 331;
constexpr double kExpectedFrequency = 6.0 / 44.0;
constexpr int kSegments = 5;
constexpr int kRatingSteps = 10;
constexpr int kRatingPitch = 33;
constexpr CountChart::BarStyle kBars{.colour = Colour::Maroon, .guideStartX = 45, .guideRise = 1};

// Different draw histories give scores at least 1/312 apart (the divisors of the
// segments share the multiple 312); anything closer is rounding, and the scores are
// equal.
constexpr double kEqualScores = 1e-9;

void DrawRatingScale(Canvas& canvas)
{
    for (int rating = 0; rating <= kRatingSteps; ++rating) {
        const int height = kRatingPitch * rating;
        if (rating > 0)
            canvas.DrawLine(36, CountChart::kBaseLine - height, 39, CountChart::kBaseLine - height, LineStyle::Solid, 1,
                            Colour::Blue);
        canvas.DrawText(18, CountChart::kScaleLabelTop - height, RightAlignedText(rating, 2), Colour::Navy);
    }
}

} // namespace

OverdueChartView::OverdueChartView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu4")
{
    State().ViewState = ViewCode::OverdueChart;
    AddButton({1013, "Exit", 7, 395, 625, 40});
    State().TimePeriod = 1;
}

OverdueChartView::ScoreTable OverdueChartView::OverdueScores(const DrawHistory& history)
{
    ScoreTable scores{};
    const auto& recent = history.RecentDraws();
    for (int segment = 1; segment <= kSegments; ++segment) {
        DrawCountTable counts{};
        const auto segmentIndex = static_cast<std::size_t>(segment);
        for (int row = PeriodStart[segmentIndex]; row < PeriodStart[segmentIndex + 1]; ++row) {
            for (auto number : recent[static_cast<std::size_t>(row)])
                ++counts[number];
        }
        const double divisor = PeriodHalf[segmentIndex];
        for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
            const auto index = static_cast<std::size_t>(number);
            scores[index] -= (counts[index] / divisor - kExpectedFrequency) * segment;
        }
    }
    return scores;
}

OverdueChartView::Rating OverdueChartView::RateScores(const ScoreTable& scores)
{
    double lowest = 0;
    double highest = -200;
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        const double score = scores[static_cast<std::size_t>(number)];
        if (score < lowest)
            lowest = score;
        if (score > highest)
            highest = score;
    }
    Rating rating;
    rating.shifted = scores;
    if (lowest < 0) {
        highest -= lowest;
        for (int number = kLowestNumber; number <= kHighestNumber; ++number)
            rating.shifted[static_cast<std::size_t>(number)] -= lowest;
        lowest = 0;
    }
    // All scores equal: every number is rated 0 and shows the stub; the scale is that
    // of a score range of 1.
    const double range = highest - lowest;
    const int scale = range < kEqualScores ? kFullChartHeight : static_cast<int>(kFullChartHeight / range);
    rating.scale = scale < 1 ? 1 : scale;
    const double factor = rating.scale * 0.25;
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        const auto index = static_cast<std::size_t>(number);
        rating.heights[index] = range < kEqualScores ? 0 : 4 * static_cast<int>(rating.shifted[index] * factor);
    }
    return rating;
}

void OverdueChartView::Paint(Canvas& canvas)
{
    CountChart::DrawFrameAndBaseAxis(canvas);
    CountChart::DrawNumberLabels(canvas, Colour::Yellow);
    CountChart::DrawVerticalAxis(canvas);

    const Rating rating = RateScores(OverdueScores(State().history));
    DrawRatingScale(canvas);
    for (int number = kHighestNumber; number >= kLowestNumber; --number) {
        const int height = rating.heights[static_cast<std::size_t>(number)];
        CountChart::DrawBar(canvas, kBars, number, height,
                            height > 0 ? CountChart::GuideLine::Drawn : CountChart::GuideLine::None);
    }
}
