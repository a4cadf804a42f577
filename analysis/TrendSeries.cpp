/*
 * Steps a level draw by draw from the origin and records it after each.
 */
#include "analysis/TrendSeries.h"

TrendSeries TrendOf(const DrawHistory& history, int firstDraw, int number, double origin)
{
    TrendSeries series;
    const int total = history.TotalDraws();
    series.firstDraw = firstDraw;
    series.followingDraws = total - firstDraw;
    // With firstDraw 100 of 1000 draws, 900 follow, so the graph stops at 699.
    series.lastDraw =
        series.followingDraws > TrendSeries::kMaxDraws ? firstDraw + TrendSeries::kMaxDraws - 1 : total - 1;
    double level = origin;
    series.levels.reserve(static_cast<std::size_t>(series.lastDraw) - static_cast<std::size_t>(firstDraw) + 1);
    for (int draw = firstDraw; draw <= series.lastDraw; ++draw) {
        level += Contains(history.ArchiveDraw(draw), number) ? TrendSeries::kHitStep : TrendSeries::kMissStep;
        // Only the stored copy drops the fraction, so truncation does not build up.
        series.levels.push_back(static_cast<int>(level));
    }
    return series;
}
