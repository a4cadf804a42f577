/*
 * Checks the six boxes of random numbers by rebuilding their block digits from the recorded lines.
 * The painted lines are turned back into pixels, the pixels into cells of a glyph, and the result
 * is compared as text with a table of expected shapes, so a test does not depend on how many
 * strokes a digit is made of. The set lives in the shared state and is put in order there when the
 * view is shown, which is why tests compare or read it after a paint. Generating a set invalidates
 * the window instead of drawing directly.
 */
#include "support/FakeWindowSystem.h"
#include "views/RandomGeneratorView.h"
#include "windowing/CommandNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The glyphs as they look, top row first.
const char* const kGlyphs[10][7] = {
    {"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"}, {".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#."},
    {"###", "#.#", "..#", ".#.", "#..", "#..", "###"}, {"###", "#.#", "..#", ".##", "..#", "#.#", "###"},
    {"#..", "#.#", "#.#", "###", "..#", "..#", "..#"}, {"###", "#..", "#..", "###", "..#", "#.#", "###"},
    {"###", "#.#", "#..", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", ".#.", ".#.", "#..", "#.."},
    {"###", "#.#", "###", ".#.", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "..#", "#.#", "###"},
};

// Joins the seven rows into one string with a slash after each, 28 characters in all. Glyphs read
// from the store and from the canvas use the same form, so a mismatch prints as a readable
// picture.
std::string GlyphText(int digit)
{
    std::string text;
    for (const char* row : kGlyphs[digit])
        text += std::string(row) + '/';
    return text;
}

// Whether a solid axis-parallel line paints pixel (x, y): the path's last point is
// left out and the pen of width w is centred on it.
bool PaintsPixel(const CanvasCall& line, int x, int y)
{
    // A dotted or dashed line leaves gaps, so it cannot count as filling a cell.
    if (line.style != LineStyle::Solid)
        return false;
    // An even width has no middle pixel, and the extra one goes to the lower side: a pen of 20
    // centred on y = 38 covers 28 to 47.
    const int half = line.width / 2;
    const auto along = [](int at, int from, int to) {
        // The end point is left out in both directions: 10 to 13 paints 10, 11 and 12, while 13 to
        // 10 paints 13, 12 and 11. A line with equal ends paints nothing.
        return from < to ? at >= from && at < to : at > to && at <= from;
    };
    const auto across = [&](int at, int centre) { return at >= centre - half && at < centre - half + line.width; };
    if (line.y1 == line.y2)
        return along(x, line.x1, line.x2) && across(y, line.y1);
    if (line.x1 == line.x2)
        return along(y, line.y1, line.y2) && across(x, line.x1);
    return false;
}

// Reads back the digit painted at position x of a box row (offset 0 or 198): a cell is
// '#' when all of its 10 x 20 pixels are painted in the colour, '.' when none is but
// the rows it shares with the blocks above and below it, and '?' otherwise.
std::string GlyphAt(const RecordingCanvas& canvas, int x, int offset, Colour colour)
{
    const auto lines = canvas.CallsOf(CanvasCall::Kind::Line);
    const auto painted = [&](int px, int py) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const CanvasCall& line) { return line.colour == colour && PaintsPixel(line, px, py); });
    };
    std::string text;
    for (int row = 0; row < 7; ++row) {
        // Cell centres are 19 pixels apart but cells are 20 high, so neighbours share one pixel
        // row. At offset 0 the first cell covers y = 28 to 47 and the second 47 to 66.
        const int middle = 19 * (row + 2) + offset;
        for (int column = 0; column < 3; ++column) {
            int pixels = 0;
            int ownPixels = 0;
            // A column is ten pixels wide and starts three left of its x. For x = 80 the three
            // columns cover 77 to 86, 87 to 96 and 97 to 106.
            for (int px = x + 10 * column - 3; px <= x + 10 * column + 6; ++px) {
                for (int py = middle - 10; py < middle + 10; ++py) {
                    // Leaves out the top and bottom pixel rows, which a filled neighbour paints as
                    // well. Without this an empty cell next to a filled one would read as '?'
                    // instead of '.'.
                    const bool own = py > middle - 10 && py < middle + 9;
                    pixels += painted(px, py) ? 1 : 0;
                    ownPixels += own && painted(px, py) ? 1 : 0;
                }
            }
            // A filled cell needs all 200 pixels, shared rows included. A cell painted in part
            // gives '?', which occurs in no expected glyph and so makes the comparison fail.
            text += pixels == 200 ? '#' : ownPixels == 0 ? '.' : '?';
        }
        text += '/';
    }
    return text;
}

int LinesBetween(const RecordingCanvas& canvas, int left, int right, int offset)
{
    int lines = 0;
    // Lines are counted by their starting point alone, in any colour and style, within the 190
    // pixel rows of one box row.
    for (const auto& line : canvas.CallsOf(CanvasCall::Kind::Line))
        lines += line.x1 >= left && line.x1 <= right && line.y1 >= offset && line.y1 < offset + 190 ? 1 : 0;
    return lines;
}

RecordingCanvas PaintSet(TestApplication& test, std::array<std::uint8_t, 6> set)
{
    // The set has to be stored before the button is pressed, since opening the view paints it. The
    // canvas is returned as a copy and stays unchanged by later paints.
    test.State().RandomSet = set;
    test.application->PressButton(ButtonId::RandomGenerator);
    return test.windows.paint;
}

TEST(RandomGeneratorView, GlyphStoreSpellsTheBlockDigits)
{
    // Tests the stored shapes without any painting, so a wrong glyph can be told apart from a
    // wrong stroke in the tests below.
    for (int digit = 0; digit <= 9; ++digit) {
        std::string stored;
        for (int row = 0; row < RandomGeneratorView::kGlyphRows; ++row) {
            for (int column = 0; column < RandomGeneratorView::kGlyphColumns; ++column)
                stored += RandomGeneratorView::GlyphCellFilled(digit, row, column) ? '#' : '.';
            stored += '/';
        }
        EXPECT_EQ(stored, GlyphText(digit)) << "digit " << digit;
    }
}

TEST(RandomGeneratorView, PaintSortsTheSetAndFillsTheBoxesInOrder)
{
    TestApplication test;
    const RecordingCanvas paint = PaintSet(test, {41, 7, 19, 3, 30, 12});
    // The order changes in the shared state too, not just on the screen.
    EXPECT_EQ(test.State().RandomSet, (std::array<std::uint8_t, 6>{3, 7, 12, 19, 30, 41}));
    EXPECT_EQ(Describe(paint.Calls().front()), "frame (1,1)-(636,438) width 3 magenta");
    const auto boxes = paint.CallsOf(CanvasCall::Kind::Box);
    // Boxes step 100 pixels to the right and alternate between two rows 198 pixels apart.
    // Neighbours overlap by 22 pixels in x, such as 108 to 130, but not in y, where the upper row
    // ends at 180 and the lower starts at 208.
    const char* expected[] = {
        "box (8,10)-(130,180) width 5 yellow", "box (108,208)-(230,378) width 5 green",
        "box (208,10)-(330,180) width 5 cyan", "box (308,208)-(430,378) width 5 magenta",
        "box (408,10)-(530,180) width 5 red",  "box (508,208)-(630,378) width 5 blue",
    };
    ASSERT_EQ(boxes.size(), 6u);
    for (std::size_t place = 0; place < 6; ++place)
        EXPECT_EQ(Describe(boxes[place]), expected[place]) << "place " << place;

    const struct {
        int place;
        int tens; // -1: a one-digit number
        int units;
        Colour digit;
    } digits[] = {
        {0, -1, 3, Colour::Blue},  {1, -1, 7, Colour::Orange}, {2, 1, 2, Colour::Magenta},
        {3, 1, 9, Colour::Yellow}, {4, 3, 0, Colour::Green},   {5, 4, 1, Colour::Red},
    };
    // Place 3 holds 19: its tens digit is read at x = 337 and its units digit at 380, both shifted
    // down by 198 because the place is odd.
    for (const auto& d : digits) {
        const int offset = d.place % 2 == 0 ? 0 : 198;
        EXPECT_EQ(GlyphAt(paint, 100 * d.place + 80, offset, d.digit), GlyphText(d.units)) << "place " << d.place;
        if (d.tens >= 0)
            EXPECT_EQ(GlyphAt(paint, 100 * d.place + 37, offset, d.digit), GlyphText(d.tens)) << "place " << d.place;
        else
            EXPECT_EQ(LinesBetween(paint, 100 * d.place + 34, 100 * d.place + 63, offset), 0)
                << "place " << d.place << " shows only its units digit";
    }
}

TEST(RandomGeneratorView, EveryDigitAppearsWithItsGlyph)
{
    const struct {
        const char* name;
        // Both sets are already in ascending order, so sorting keeps every number at its index and
        // the place can be used to look it up. Together their units digits cover 0 to 9.
        std::array<std::uint8_t, 6> set;
    } cases[] = {{"units 0 1 2 3 4 5", {10, 14, 21, 25, 32, 43}}, {"units 6 7 8 9 0 4", {16, 27, 38, 39, 40, 44}}};
    const Colour digitColours[] = {Colour::Blue,   Colour::Orange, Colour::Magenta,
                                   Colour::Yellow, Colour::Green,  Colour::Red};
    for (const auto& c : cases) {
        TestApplication test;
        const RecordingCanvas paint = PaintSet(test, c.set);
        for (int place = 0; place < 6; ++place) {
            const int number = c.set[static_cast<std::size_t>(place)];
            const int offset = place % 2 == 0 ? 0 : 198;
            const Colour colour = digitColours[place];
            EXPECT_EQ(GlyphAt(paint, 100 * place + 37, offset, colour), GlyphText(number / 10))
                << c.name << ", tens of " << number;
            EXPECT_EQ(GlyphAt(paint, 100 * place + 80, offset, colour), GlyphText(number % 10))
                << c.name << ", units of " << number;
        }
    }
}

TEST(RandomGeneratorView, GenerateInvalidatesTheChartAreaAndDrawsANewSet)
{
    TestApplication test;
    test.application->PressButton(ButtonId::RandomGenerator);
    const auto shown = test.State().RandomSet;
    const int before = test.windows.invalidations;
    bool changed = false;
    // A fresh random set may happen to equal the old one, so one difference within five presses is
    // enough, while each press must invalidate once.
    for (int press = 0; press < 5; ++press) {
        test.application->PressButton(ButtonId::GenerateRandom);
        changed = changed || test.State().RandomSet != shown;
    }
    EXPECT_EQ(test.windows.invalidations, before + 5);
    EXPECT_TRUE(changed);
    test.PaintTop();
    auto set = test.State().RandomSet;
    EXPECT_TRUE(std::is_sorted(set.begin(), set.end()));
    // Looking at neighbours finds any repeated number only because the set is sorted, which the
    // line above has checked.
    EXPECT_TRUE(std::adjacent_find(set.begin(), set.end()) == set.end());
}

TEST(RandomGeneratorView, OpeningShowsTheSetOfTheLastVisit)
{
    TestApplication test;
    test.application->PressButton(ButtonId::RandomGenerator);
    test.application->PressButton(ButtonId::GenerateRandom);
    // The new set is painted before it is read, so `shown` holds the order that painting leaves in
    // the state and can be compared directly after the view is reopened.
    test.PaintTop();
    const auto shown = test.State().RandomSet;
    test.application->PressButton(ButtonId::ExitView);
    test.application->PressButton(ButtonId::RandomGenerator);
    EXPECT_EQ(test.State().RandomSet, shown);
}

} // namespace
