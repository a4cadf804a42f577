/*
 * Checks the chart that counts the numbers from draw 0 up to the draw chosen in the selector.
 * Tests choose a draw in the selector, open the chart with OpenSubView and read what it painted.
 * Bars use the x positions 13 * number + 44, so a number is recovered from a recorded line by the
 * reverse sum. The smallest count gets a stub from 355 to 356 and the largest a bar of 331 pixels,
 * unless all counts are equal.
 */
#include "DateViewFixtures.h"
#include "history/DrawCalendar.h"
#include "views/CountChart.h"
#include "windowing/CommandNumbers.h"
#include "windowing/NumberText.h"
#include "windowing/ViewCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace DateViewFixtures;

// Width 3 tells the bars from the scale ticks, which are purple too but 1 wide.
std::vector<CanvasCall> PurpleBars(const RecordingCanvas& canvas)
{
    return canvas.LinesOf(Colour::Purple, 3);
}

int DottedGuides(const RecordingCanvas& canvas)
{
    const auto lines = canvas.CallsOf(CanvasCall::Kind::Line);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const CanvasCall& l) { return l.style == LineStyle::Dotted; }));
}

// With one draw the counts are 0 or 1, so a drawn number spans the full 331 pixels and ends at 355
// - 331 = 24.
TEST(FrequencyChart, FirstDrawAloneGivesTheFullScale)
{
    TestApplication test;
    Press(test, {ButtonId::FrequencyChart, ButtonId::FirstDraw, ButtonId::OpenSubView});
    ASSERT_EQ(test.application->ViewState(), ViewCode::FrequencyChart);
    const RecordingCanvas& paint = test.windows.paint;
    EXPECT_TRUE(paint.HasText(3, 16, "   1", Colour::Purple));
    EXPECT_TRUE(paint.HasLine(35, 24, 39, 24, LineStyle::Solid, 1, Colour::Purple));
    EXPECT_TRUE(paint.HasText(3, 355, "   0", Colour::Purple));
    const std::string label = DrawCountLabel(0);
    ASSERT_TRUE(label.ends_with(" (1 Draw)")) << label;
    // The ending " (1 Draw)" has 9 characters; the part before it must fill 29.
    EXPECT_EQ(label.size(), 29u + 9u);
    EXPECT_TRUE(paint.HasText(51, 415, label, Colour::Blue));
    EXPECT_TRUE(paint.HasText(51, 395, "Wednesday March 8, 1995", Colour::Blue));
    // Draw 0 is 6 8 17 19 34 41: full bars with guides; every other number a stub.
    const auto bars = PurpleBars(paint);
    ASSERT_EQ(bars.size(), 44u);
    for (const auto& bar : bars) {
        const int number = (bar.x1 - 44) / 13;
        const bool drawn = number == 6 || number == 8 || number == 17 || number == 19 || number == 34 || number == 41;
        EXPECT_EQ(bar.y2, drawn ? 24 : 356) << "number " << number;
    }
    EXPECT_EQ(DottedGuides(paint), 6);
    EXPECT_TRUE(paint.HasLine(41, 24, 122, 24, LineStyle::Dotted, 1, Colour::Magenta));
}

// Recounts draws 0..216, the chosen one included, and works out each bar's height from that.
TEST(FrequencyChart, CountsEveryDrawUpToTheChosenOne)
{
    TestApplication test;
    Press(test, {ButtonId::FrequencyChart, ButtonId::OpenSubView});
    const RecordingCanvas& paint = test.windows.paint;
    EXPECT_TRUE(paint.HasText(51, 415, DrawCountLabel(216), Colour::Blue));
    DrawCountTable counts{};
    for (int draw = 0; draw <= 216; ++draw)
        for (auto n : test.State().history.ArchiveDraw(draw))
            ++counts[n];
    // Entry 0 belongs to no number and stays 0, so it must be skipped or it would become the
    // smallest count.
    const int smallest = *std::min_element(counts.begin() + 1, counts.end());
    const int largest = *std::max_element(counts.begin() + 1, counts.end());
    const double scale = 331.0 / (largest - smallest);
    for (const auto& bar : PurpleBars(paint)) {
        const int number = (bar.x1 - 44) / 13;
        // The product is cut off, not the scale, so the fraction of a pixel per count still adds
        // to tall bars. A height of 0 becomes the stub.
        const int height = static_cast<int>((counts[number] - smallest) * scale);
        EXPECT_EQ(bar.y2, height == 0 ? 356 : 355 - height) << "number " << number;
    }
    EXPECT_TRUE(paint.HasText(3, 355, RightAlignedText(smallest, 4), Colour::Purple));
}

// The first 22 draws hold every number exactly three times.
std::vector<DrawNumbers> EvenlyCoveredDraws()
{
    std::vector<DrawNumbers> draws = PlainDraws(208);
    for (int draw = 0; draw < 22; ++draw) {
        DrawNumbers numbers{};
        // Numbers run on through the draws and wrap after 44, making 22 * 6 = 132 = 3 * 44 places.
        // Draw 7 gets 43 44 1 2 3 4, which is why each draw is sorted afterwards.
        for (int place = 0; place < 6; ++place)
            numbers[static_cast<std::size_t>(place)] = static_cast<std::uint8_t>((6 * draw + place) % 44 + 1);
        std::sort(numbers.begin(), numbers.end());
        draws[static_cast<std::size_t>(draw)] = numbers;
    }
    return draws;
}

// With a range of 0 there is nothing to divide by, yet the scale still shows one step, from 3 to
// 4, and every number gets a stub without a guide.
TEST(FrequencyChart, EqualCountsDrawStubsOverOneScaleStep)
{
    TestApplication test(DrawHistory::FromArchive(EvenlyCoveredDraws()));
    Press(test, {ButtonId::FrequencyChart});
    // Limits the count to draws 0..21, the evenly covered ones; the plain draws after them would
    // upset the balance.
    test.State().SelectedDraw = 21;
    Press(test, {ButtonId::OpenSubView});
    const RecordingCanvas& paint = test.windows.paint;
    const auto bars = PurpleBars(paint);
    ASSERT_EQ(bars.size(), 44u);
    for (const auto& bar : bars)
        EXPECT_EQ(bar.y2, 356) << "x " << bar.x1;
    EXPECT_EQ(DottedGuides(paint), 0);
    EXPECT_TRUE(paint.HasText(3, 355, "   3", Colour::Purple));
    EXPECT_TRUE(paint.HasText(3, 16, "   4", Colour::Purple));
}

// The selector opens on 216 and is moved to 215, so a selector that started afresh on return would
// show up here.
TEST(FrequencyChart, ExitReturnsToTheSelectorOnTheSameDraw)
{
    TestApplication test;
    Press(test, {ButtonId::FrequencyChart, ButtonId::OneDrawBack, ButtonId::OpenSubView, ButtonId::LeaveSubView});
    EXPECT_EQ(test.application->ViewState(), ViewCode::FrequencyChartSelector);
    EXPECT_EQ(test.State().SelectedDraw, 215);
}

} // namespace
