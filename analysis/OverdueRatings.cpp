#include "analysis/OverdueRatings.h"

#include "analysis/DrawCountTable.h"
#include "history/Period.h"

namespace {

constexpr double kExpectedFrequency = 6.0 / 44.0;
constexpr int kSegments = kLastRecentPeriod;

// Different draw histories give scores at least 1/312 apart (the divisors of the
// segments share the multiple 312); anything closer is rounding, and the scores are
// equal.
constexpr double kEqualScores = 1e-9;

} // namespace

OverdueScoreTable OverdueScores(const DrawHistory& history)
{
    OverdueScoreTable scores{};
    for (int segment = 1; segment <= kSegments; ++segment) {
        // Segment p holds the draws of period p that period p + 1 leaves out.
        const PeriodFacts& period = PeriodNumbered(segment);
        const int newer = segment < kSegments ? PeriodDraws(segment + 1) : 0;
        DrawCountTable counts{};
        for (const DrawNumbers& draw :
             history.NewestDraws(period.draws).first(static_cast<std::size_t>(period.draws - newer)))
            CountDraw(counts, draw);
        const double divisor = period.Half();
        for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
            const auto index = static_cast<std::size_t>(number);
            scores[index] -= (counts[index] / divisor - kExpectedFrequency) * segment;
        }
    }
    return scores;
}

OverdueRatings RateScores(const OverdueScoreTable& scores, int fullHeight)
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
    OverdueRatings rating;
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
    const int scale = range < kEqualScores ? fullHeight : static_cast<int>(fullHeight / range);
    rating.scale = scale < 1 ? 1 : scale;
    const double factor = rating.scale * 0.25;
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        const auto index = static_cast<std::size_t>(number);
        rating.heights[index] = range < kEqualScores ? 0 : 4 * static_cast<int>(rating.shifted[index] * factor);
    }
    return rating;
}
