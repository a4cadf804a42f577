/*
 * Checks how often a number was drawn in a stretch of draws and how long it stayed away. A made-up
 * history feeds a parameterised test whose rows hold figures worked out by hand for draws 200 to
 * 207, both included. A separate test balances the totals over the built-in history.
 */
#include "analysis/NumberRecords.h"
#include "history/TestDraws.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// 208 draws of 1..6, but for 44 in place of 6 in draws 200, 203 and 207 and 43 in
// place of 6 in draw 10; 42 is never drawn.
DrawHistory Fixture()
{
    std::vector<DrawNumbers> draws(208, Draw(1, 2, 3, 4, 5, 6));
    for (const int draw : {200, 203, 207})
        draws[static_cast<std::size_t>(draw)] = Draw(1, 2, 3, 4, 5, 44);
    draws[10] = Draw(1, 2, 3, 4, 5, 43);
    return DrawHistory::FromArchive(std::move(draws));
}

struct RecordCase {
    const char* name;
    int number;
    int drawn;
    // May lie before the stretch, as draw 10 does for 43; empty if the number was never drawn.
    std::optional<int> lastDrawn;
    // Counted back from the last draw of the stretch: 207 - 10 = 197 for number 43.
    std::optional<int> drawsSince;
    std::optional<int> longestGap;
    std::optional<double> meanGap;
};

// Over draws 200..207.
const RecordCase kCases[] = {
    // Gaps of 2 (201, 202) and 3 (204..206): 5 draws sat out over 2 gaps.
    {"ThreeDrawingsWithTheirGaps", 44, 3, 207, 0, 3, 2.5},
    // 201, 202, 204, 205, 206: gaps 0, 1, 0, 0.
    {"TheNumberTheOthersReplaced", 6, 5, 206, 1, 1, 0.25},
    {"DrawnInEveryDraw", 1, 8, 207, 0, 0, 0.0},
    {"LastDrawnBeforeTheStretch", 43, 0, 10, 197, std::nullopt, std::nullopt},
    {"NeverDrawn", 42, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
};

class NumberRecordsTest : public testing::TestWithParam<RecordCase> {};

TEST_P(NumberRecordsTest, AreTheHandWorkedFigures)
{
    const RecordCase& row = GetParam();
    const NumberRecord record = NumberRecordsOf(Fixture(), 200, 207)[static_cast<std::size_t>(row.number)];
    EXPECT_EQ(record.drawn, row.drawn);
    EXPECT_EQ(record.lastDrawn, row.lastDrawn);
    EXPECT_EQ(record.drawsSince, row.drawsSince);
    EXPECT_EQ(record.longestGap, row.longestGap);
    // Exact comparison works here because 2.5, 0.25 and 0 have exact binary forms.
    EXPECT_EQ(record.meanGap, row.meanGap);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberRecordsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(NumberRecords, TheCountsAddUpToSixPerDraw)
{
    // Draws 0 to 216 are 217 draws, so the counts must come to 1302.
    const NumberRecords records = NumberRecordsOf(DrawHistory::BuiltIn(), 0, 216);
    int drawn = 0;
    for (const NumberRecord& record : records)
        drawn += record.drawn;
    EXPECT_EQ(drawn, 6 * 217);
}

} // namespace
