/*
 * Checks the drawing functions of the count charts against a recording canvas, without a window or
 * a history. A chart first turns its range of counts into a scale in pixels per count, derives
 * from that how many counts lie between labels, and then draws ticks, labels and bars upwards from
 * the base at y 355. A count's height is therefore (count - smallest) * scale, cut to whole
 * pixels, and its y is 355 less that height. The scale tests reduce the recorded calls to a list
 * of marks and compare those; the others compare the calls themselves.
 */
#include "support/RecordingCanvas.h"
#include "views/CountChart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace CountChart;

// One step of the count scale as it was drawn: the tick's y and, for a labelled
// step, the label text and its y.
struct ScaleMark {
    int tickY;
    // Tells the two kinds of tick apart: long ones start at x 35 (36 in the conjunction style),
    // short ones at 37.
    int tickLeft;
    std::string label; // empty for a short tick
    // Stays 0 when the tick has no label, so that marks can be compared as a whole.
    int labelY;
    friend bool operator==(const ScaleMark&, const ScaleMark&) = default;
};

// Lets GoogleTest print a mark readably when a comparison fails, instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ScaleMark& mark)
{
    return out << "{tick y " << mark.tickY << " from x " << mark.tickLeft << ", label '" << mark.label << "' at y "
               << mark.labelY << '}';
}

// Pairs each line with the text recorded just before it, so it relies on a label being drawn ahead
// of its tick. It is meant for a canvas that holds nothing but a scale, since other lines would
// also be taken for ticks.
std::vector<ScaleMark> MarksOf(const RecordingCanvas& canvas)
{
    std::vector<ScaleMark> marks;
    std::string label;
    int labelY = 0;
    for (const auto& call : canvas.Calls()) {
        if (call.kind == CanvasCall::Kind::Text) {
            label = call.text;
            labelY = call.y1;
        } else if (call.kind == CanvasCall::Kind::Line) {
            marks.push_back({call.y1, call.x1, label, labelY});
            // Cleared once used, or the next short tick would inherit this label.
            label.clear();
            labelY = 0;
        }
    }
    return marks;
}

constexpr ScaleStyle kFrequencyScale{};
// Differs from the default style in its lower drawing bound: a tick needs a height below 340, and
// steps without a label draw nothing.
constexpr ScaleStyle kConjunctionScale{.loopBound = 360,
                                       .drawBound = 340,
                                       .longTickLeft = 36,
                                       .longTickRight = 40,
                                       .shortTicks = ShortTicks::None,
                                       .labelColour = Colour::Purple,
                                       .baseLabelY = 348};
// Four characters per label leave room for counts above 999, such as 1197; the label starts
// further left to make up for the width.
constexpr ScaleStyle kFrequencyChartScale{.labelX = 3,
                                          .labelWidth = 4,
                                          .labelColour = Colour::Purple,
                                          .baseLabelY = 355};

TEST(CountChart, WholePixelScaleAndLabelStep)
{
    struct Case {
        const char* name;
        int fullHeight;
        int range;
        int scale;
        int labelStep;
    };
    // The scale is the height divided by the range, rounded down: 331 / 22 gives 15 and 331 / 47
    // gives 7. The label step then keeps labels more than 16 pixels apart: 2 * 15 = 30, 3 * 7 =
    // 21, 17 * 1 = 17. A range larger than the height would give 0 and is raised to 1; a range of
    // 0 counts as 1.
    const Case cases[] = {
        {"counts 18..40", 331, 22, 15, 2},
        {"six weeks 0..4", 331, 4, 82, 1},
        {"range 1", 331, 1, 331, 1},
        {"range 2", 331, 2, 165, 1},
        {"range 47", 331, 47, 7, 3},
        {"range above 165", 331, 166, 1, 17},
        {"range far above the height", 331, 2000, 1, 17},
        {"conjunction 0..8", 317, 8, 39, 1},
        {"every count equal is shown as range 1", 331, 0, 331, 1},
    };
    for (const auto& c : cases) {
        const int scale = WholePixelScale(c.fullHeight, c.range);
        EXPECT_EQ(scale, c.scale) << c.name;
        EXPECT_EQ(LabelStep(scale), c.labelStep) << c.name;
    }
}

TEST(CountChart, FractionalScaleIsNotRoundedAndHasALowerBound)
{
    // 331 / 24 is about 13.79 and stays unrounded, so the largest count reaches the full height,
    // where whole pixels would end at 24 * 13 = 312.
    EXPECT_DOUBLE_EQ(FractionalScale(331, 24, 0.1), 331.0 / 24);
    EXPECT_EQ(LabelStep(FractionalScale(331, 24, 0.1)), 2);
    EXPECT_DOUBLE_EQ(FractionalScale(331, 1, 0.1), 331.0);
    // 331 / 5000 is about 0.066, which the bound raises to 0.1. A range of 0 is taken as 1, which
    // avoids a division by zero.
    EXPECT_DOUBLE_EQ(FractionalScale(331, 5000, 0.1), 0.1);
    EXPECT_DOUBLE_EQ(FractionalScale(331, 0, 0.1), 331.0);
}

TEST(CountChart, WholePixelScaleStepsLabelsAndTicks)
{
    // Counts 18..40: u = 15, k = 2; even values labelled, odd ones a short tick, the
    // step to h = 345 draws nothing.
    RecordingCanvas canvas;
    // 22 steps of 15 pixels end at height 330, that is y 25 for the count 40.
    DrawCountScale(canvas, kFrequencyScale, 15, 18, 2);
    const auto marks = MarksOf(canvas);
    ASSERT_EQ(marks.size(), 22u);
    for (int step = 1; step <= 22; ++step) {
        const int height = 15 * step;
        const int value = 18 + step;
        const ScaleMark expected =
            value % 2 == 0 ? ScaleMark{355 - height, 35, std::to_string(value).insert(0, 1, ' '), 347 - height}
                           : ScaleMark{355 - height, 37, "", 0};
        EXPECT_EQ(marks[static_cast<std::size_t>(step - 1)], expected) << "value " << value;
    }
    EXPECT_TRUE(canvas.HasLine(35, 25, 39, 25, LineStyle::Solid, 1, Colour::Purple));
    EXPECT_TRUE(canvas.HasText(8, 17, " 40", Colour::Navy));
}

TEST(CountChart, ScaleCasesAtTheirBounds)
{
    struct Case {
        const char* name;
        ScaleStyle style;
        double scale;
        int smallest;
        std::vector<ScaleMark> marks;
    };
    // The expected y values are 355 less a multiple of the scale. With 82 the fourth step has
    // height 328 and y 27, while the fifth, 410, is too high. With 39 the eighth has height 312
    // and y 43; the ninth, 351, is past the bound of 340.
    const std::vector<Case> cases = {
        {"six weeks",
         kFrequencyScale,
         82,
         0,
         {{273, 35, "  1", 265}, {191, 35, "  2", 183}, {109, 35, "  3", 101}, {27, 35, "  4", 19}}},
        {"range 1", kFrequencyScale, 331, 17, {{24, 35, " 18", 16}}},
        {"range 2", kFrequencyScale, 165, 0, {{190, 35, "  1", 182}, {25, 35, "  2", 17}}},
        {"conjunction 0..8",
         kConjunctionScale,
         39,
         0,
         {{316, 36, "  1", 308},
          {277, 36, "  2", 269},
          {238, 36, "  3", 230},
          {199, 36, "  4", 191},
          {160, 36, "  5", 152},
          {121, 36, "  6", 113},
          {82, 36, "  7", 74},
          {43, 36, "  8", 35}}},
        {"conjunction, no draw holds the tested number", kConjunctionScale, 317, 0, {{38, 36, "  1", 30}}},
    };
    for (const auto& c : cases) {
        RecordingCanvas canvas;
        DrawCountScale(canvas, c.style, c.scale, c.smallest, LabelStep(c.scale));
        EXPECT_EQ(MarksOf(canvas), c.marks) << c.name;
    }
}

TEST(CountChart, DrawingBoundEndsTheTicksBeforeTheLoopEnds)
{
    RecordingCanvas seven;
    DrawCountScale(seven, kFrequencyScale, 7, 0, LabelStep(7));
    const auto marks = MarksOf(seven);
    ASSERT_EQ(marks.size(), 47u); // h = 7 .. 329; 336 and 343 draw nothing
    EXPECT_EQ(marks.back().tickY, 355 - 329);

    RecordingCanvas onePixel;
    DrawCountScale(onePixel, kFrequencyScale, 1, 0, LabelStep(1));
    const auto pixelMarks = MarksOf(onePixel);
    // With one pixel per count the height equals the step, which shows the exact bound: 334 is
    // still drawn and 335 is not.
    ASSERT_EQ(pixelMarks.size(), 334u); // every pixel step up to h = 334
    int labelled = 0;
    for (const auto& mark : pixelMarks) {
        if (!mark.label.empty()) {
            ++labelled;
            // The smallest count is 0 here, so the height is also the count, and labelled counts
            // are multiples of the label step 17.
            EXPECT_EQ((355 - mark.tickY) % 17, 0) << mark;
            EXPECT_EQ(mark.tickLeft, 35) << mark;
        } else {
            EXPECT_EQ(mark.tickLeft, 37) << mark;
        }
    }
    EXPECT_EQ(labelled, 19); // 17, 34, ..., 323
}

// Below one pixel per count several counts fall on one row: each row gets one tick,
// plus a long one where a labelled count follows on that row, so no short tick is drawn
// where a tick already stands.
TEST(CountChart, ScaleBelowOnePixelPerCountDrawsEachRowOnce)
{
    // These scales put between about one and ten counts on a pixel row. With 0.5 the counts 1189
    // and 1190 have heights 1 and 1.5, so both fall on y 354 and share one tick.
    for (const double scale : {0.1, 0.37, 0.5, 331.0 / 400, 0.99}) {
        RecordingCanvas canvas;
        DrawCountScale(canvas, kFrequencyChartScale, scale, 1187, LabelStep(scale));
        const auto marks = MarksOf(canvas);
        // One below the base line, so that the first mark has to stand on y 355 itself.
        int row = 356;
        for (std::size_t index = 0; index < marks.size(); ++index) {
            const ScaleMark& mark = marks[index];
            if (mark.tickY == row) {
                EXPECT_EQ(mark.tickLeft, 35) << "only a long tick follows on its row: " << mark << ", scale " << scale;
                // The earlier tick on the row must be a short one; a long tick followed by another
                // long one would be drawn twice.
                EXPECT_EQ(marks[index - 1].tickLeft, 37) << mark << ", scale " << scale;
                continue;
            }
            ASSERT_EQ(mark.tickY, row - 1) << "every row from the base line up, scale " << scale;
            row = mark.tickY;
            EXPECT_TRUE(mark.tickLeft == 35 || (mark.tickLeft == 37 && mark.label.empty())) << mark;
        }
        // No row may be left out up to the drawing bound, height 334, even though counts are
        // skipped on the way.
        EXPECT_EQ(row, 355 - 334) << "scale " << scale;
        int labelled = 0;
        for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Text)) {
            ++labelled;
            // Labels fall on multiples of the step itself, not on multiples counted from the
            // smallest value 1187.
            EXPECT_EQ(std::stoi(call.text) % LabelStep(scale), 0) << call.text;
        }
        EXPECT_GT(labelled, 5) << "scale " << scale;
    }
}

TEST(CountChart, ConjunctionScaleHasNoShortTicks)
{
    RecordingCanvas canvas;
    // At 3 pixels per count a label is due every 6 counts, 18 pixels apart. The eighteenth has
    // height 324; the next would be at 342, past the bound of 340.
    DrawCountScale(canvas, kConjunctionScale, 3, 0, LabelStep(3)); // k = 6
    for (const auto& mark : MarksOf(canvas)) {
        EXPECT_FALSE(mark.label.empty()) << mark;
        EXPECT_LT(355 - mark.tickY, 340) << mark;
    }
    EXPECT_EQ(MarksOf(canvas).size(), 18u); // h = 18, 36, ..., 324 (339 is not a labelled step)
}

TEST(CountChart, FractionalScaleWithFourCharacterLabels)
{
    // Counts 18..42: 331/24 pixels per count, k = 2; 19..42 get ticks, the value 43
    // would fall at h = 344 and is not drawn.
    const double scale = FractionalScale(331, 24, 0.1);
    RecordingCanvas canvas;
    DrawCountScale(canvas, kFrequencyChartScale, scale, 18, LabelStep(scale));
    const auto marks = MarksOf(canvas);
    ASSERT_EQ(marks.size(), 24u);
    // The height is cut, not rounded: 13.79 becomes 13 and 27.58 becomes 27. Cutting happens after
    // the multiplication, so the error does not add up and the last tick reaches 331.
    EXPECT_EQ(marks.front(), (ScaleMark{355 - 13, 37, "", 0}));
    EXPECT_EQ(marks[1], (ScaleMark{355 - 27, 35, "  20", 347 - 27}));
    EXPECT_EQ(marks.back(), (ScaleMark{355 - 331, 35, "  42", 347 - 331}));
    EXPECT_TRUE(canvas.HasText(3, 16, "  42", Colour::Purple));

    RecordingCanvas base;
    // The smallest count has no tick in the scale; its label is drawn by this separate call at the
    // style's own y.
    DrawBaseLabel(base, kFrequencyChartScale, 18);
    EXPECT_TRUE(base.HasText(3, 355, "  18", Colour::Purple));
}

// The base label is drawn over the scale, so a scale label must end above it. The
// largest history's frequency chart: 1187 to 1367 draws, 331/180 pixels per count,
// the count 1188 one pixel above the base line.
TEST(CountChart, NoScaleLabelLiesUnderTheBaseLabel)
{
    const double largest = FractionalScale(331, 180, 0.1);
    RecordingCanvas canvas;
    DrawCountScale(canvas, kFrequencyChartScale, largest, 1187, LabelStep(largest));
    const auto marks = MarksOf(canvas);
    ASSERT_GE(marks.size(), 10u);
    // The label step is 9 and 1188 = 9 * 132, so its tick is long. Its label would start at 347 -
    // 1 = 346 and run into the base label at 355, so it is left out.
    EXPECT_EQ(marks[0], (ScaleMark{355 - 1, 35, "", 0})) << "the tick of 1188 stands alone";
    EXPECT_EQ(marks[9], (ScaleMark{355 - 18, 35, "1197", 347 - 18}));

    const ScaleStyle styles[] = {kFrequencyScale, kConjunctionScale, kFrequencyChartScale};
    for (const ScaleStyle& style : styles) {
        // Changing the range and the smallest count moves the first labelled step nearer to or
        // further from the base line, which is where two labels could overlap.
        for (int range = 1; range <= 400; ++range) {
            const double scale = FractionalScale(331, range, 0.1);
            for (int smallest = 0; smallest < 12; ++smallest) {
                RecordingCanvas sweep;
                DrawCountScale(sweep, style, scale, smallest, LabelStep(scale));
                for (const auto& call : sweep.Calls()) {
                    if (call.kind == CanvasCall::Kind::Text) {
                        ASSERT_LE(call.y1 + kLabelCellHeight, style.baseLabelY)
                            << "label " << call.text << ", range " << range << ", smallest " << smallest;
                    }
                }
            }
        }
    }
}

TEST(CountChart, NumberLabelsStandInTwoRowsThirteenPixelsApart)
{
    RecordingCanvas canvas;
    DrawNumberLabels(canvas, Colour::Maroon, 17, Colour::Yellow);
    // Two texts for each of the 44 numbers. A number below 10 has a blank in the upper row, so its
    // digit stands in the lower one.
    EXPECT_EQ(canvas.CallsOf(CanvasCall::Kind::Text).size(), 88u);
    EXPECT_TRUE(canvas.HasText(53, 363, " ", Colour::Maroon));
    EXPECT_TRUE(canvas.HasText(53, 376, "1", Colour::Maroon));
    EXPECT_TRUE(canvas.HasText(612, 363, "4", Colour::Maroon));
    EXPECT_TRUE(canvas.HasText(612, 376, "4", Colour::Maroon));
    EXPECT_TRUE(canvas.HasText(261, 363, "1", Colour::Yellow));
    EXPECT_TRUE(canvas.HasText(261, 376, "7", Colour::Yellow));
    // x 261 is 13 * 17 + 40, the label column of 17; the highlight colour must appear there and
    // nowhere else.
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Text))
        EXPECT_EQ(call.colour == Colour::Yellow, call.x1 == 261) << Describe(call);
}

TEST(CountChart, BarsStubsAndGuideLines)
{
    // The smallest count is 18, so at 15 pixels per count the 40 of number 1 gives a height of 330
    // and the 19 of number 44 gives 15. Numbers left at 18 get a stub.
    DrawCountTable counts{};
    counts.fill(18);
    counts[1] = 40;
    counts[44] = 19;
    counts[20] = 30; // skipped
    RecordingCanvas canvas;
    DrawCountBars(canvas, BarStyle{}, counts, 18, 15, 20);
    const auto lines = canvas.CallsOf(CanvasCall::Kind::Line);
    // 43 bars, as number 20 is skipped, and two guide lines, as just 1 and 44 rise above the
    // smallest count.
    ASSERT_EQ(lines.size(), 43u + 2u);
    // Number 44 first, with its guide line; number 1 last.
    EXPECT_EQ(Describe(lines[0]), "line (616,355)-(616,340) width 3 purple");
    EXPECT_EQ(Describe(lines[1]), "dotted line (41,340)-(616,340) width 1 magenta");
    EXPECT_EQ(Describe(lines[2]), "line (603,355)-(603,356) width 3 purple");
    EXPECT_EQ(Describe(lines[lines.size() - 2]), "line (57,355)-(57,25) width 3 purple");
    EXPECT_EQ(Describe(lines.back()), "dotted line (41,25)-(57,25) width 1 magenta");
    for (const auto& line : lines)
        EXPECT_NE(line.x1, 13 * 20 + 44) << Describe(line);
}

TEST(CountChart, GuideLineCanStandAboveTheBarTop)
{
    RecordingCanvas canvas;
    // The bar of height 328 ends at 355 - 328 = 27; guideRise lifts the dotted line one pixel
    // higher, to 26.
    DrawBar(canvas, BarStyle{.colour = Colour::Maroon, .guideStartX = 45, .guideRise = 1}, 3, 328, GuideLine::Drawn);
    EXPECT_TRUE(canvas.HasLine(83, 355, 83, 27, LineStyle::Solid, 3, Colour::Maroon));
    EXPECT_TRUE(canvas.HasLine(45, 26, 83, 26, LineStyle::Dotted, 1, Colour::Magenta));
}

TEST(CountChart, FrameAndAxes)
{
    RecordingCanvas canvas;
    DrawFrameAndBaseAxis(canvas);
    DrawVerticalAxis(canvas);
    // The exact count also shows that neither function draws anything extra; the checks below fix
    // the order as well.
    ASSERT_EQ(canvas.Calls().size(), 3u);
    EXPECT_EQ(Describe(canvas.Calls()[0]), "box (1,1)-(637,439) width 3 red");
    EXPECT_EQ(Describe(canvas.Calls()[1]), "line (38,357)-(630,357) width 3 dark green");
    EXPECT_EQ(Describe(canvas.Calls()[2]), "line (40,5)-(40,356) width 3 dark green");
}

} // namespace
