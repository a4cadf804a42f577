/*
 * Checks the trend line of one number: which draws it covers and how its level moves from draw to
 * draw. The history draws 44 in every fourth draw, so the levels can be followed by hand.
 */
#include "analysis/TrendSeries.h"
#include "support/ChartFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace ChartFixtures;

// 700 draws; 44 is drawn in every fourth one (indices 3, 7, 11, ...).
DrawHistory EveryFourth()
{
    std::vector<DrawNumbers> draws;
    draws.reserve(700);
    for (int index = 0; index < 700; ++index)
        draws.push_back(index % 4 == 3 ? DrawNumbers{1, 2, 3, 4, 5, 44} : DrawNumbers{1, 2, 3, 4, 5, 6});
    return DrawHistory::FromArchive(std::move(draws));
}

TEST(TrendSeries, StretchEndsAtTheNewestDrawOrAfterSixHundred)
{
    struct Case {
        const char* name;
        int firstDraw;
        int lastDraw;
        // Counts from the first draw to the newest without the cut at 600: 700 for draw 0, though
        // that series holds 600 levels.
        int followingDraws;
    };
    const Case cases[] = {
        {"from the first draw: cut after 600", 0, 599, 700},
        {"exactly 600 to the newest", 100, 699, 600},
        {"from the newest draw: one draw", 699, 699, 1},
    };
    const DrawHistory history = EveryFourth();
    for (const auto& c : cases) {
        const TrendSeries series = TrendOf(history, c.firstDraw, 44, 220);
        EXPECT_EQ(series.firstDraw, c.firstDraw) << c.name;
        EXPECT_EQ(series.lastDraw, c.lastDraw) << c.name;
        EXPECT_EQ(series.followingDraws, c.followingDraws) << c.name;
        EXPECT_EQ(static_cast<int>(series.levels.size()), c.lastDraw - c.firstDraw + 1) << c.name;
    }
}

TEST(TrendSeries, LevelFallsOnEveryDrawingAndRisesOtherwiseAndIsTruncated)
{
    const TrendSeries series = TrendOf(EveryFourth(), 0, 44, 220);
    // 221, 222, 223, then 223 - 6.33 = 216.67, whole part 216.
    ASSERT_GE(series.levels.size(), 8u);
    EXPECT_EQ(series.levels[0], 221);
    EXPECT_EQ(series.levels[2], 223);
    EXPECT_EQ(series.levels[3], 216);
    // The fraction is carried on and cut off just for the reported level. Going on from 216
    // instead would give 212.67 and so 212.
    EXPECT_EQ(series.levels[7], 213); // 216.67 + 3 - 6.33 = 213.34
}

} // namespace
