#pragma once

#include "analysis/DrawCountTable.h"
#include "windowing/Canvas.h"

#include <cstdint>
#include <string_view>

// The bar chart layout that the frequency analyzer, the conjunction analyzer, the
// overdue chart and the frequency chart share: a red frame, the dark green axes, the
// number labels 1..44 in two rows (tens above units) at a 13-pixel pitch, one bar per
// number standing on the base line, dotted magenta guide lines from the vertical
// axis to the bar tops, and the count scale beside the vertical axis. Each view
// passes its own constants as a ScaleStyle and a BarStyle.
namespace CountChart {

constexpr int kBaseLine = 355;      // every bar stands on it
constexpr int kStubTop = 356;       // a bar of height 0 is drawn down to here
constexpr int kScaleLabelTop = 347; // a scale label of height h stands at y = 347 - h
constexpr int kTensRowY = 363;
constexpr int kUnitsRowY = 376;
constexpr int kLabelStepHeight = 16; // labelled steps are more than this many pixels apart
constexpr int kLabelCellHeight = 14; // a label's text cell, its opaque background, from its top

// The title of TimePeriod 1..5; an empty text for any other value.
std::string_view PeriodTitle(int period);

constexpr int LabelColumn(int number)
{
    return 13 * number + 40;
}
constexpr int BarColumn(int number)
{
    return 13 * number + 44;
}

// Pixels per count: trunc(fullHeight / range), at least 1. A range below 1 (every
// count equal) is taken as 1, so every bar is a stub and the scale shows one step.
int WholePixelScale(int fullHeight, int range);
// Pixels per count, not rounded: fullHeight / range, at least lowest. A range below 1
// is taken as 1, as above.
double FractionalScale(int fullHeight, int range, double lowest);
// The label step: the smallest whole number of counts whose height exceeds 16 pixels.
int LabelStep(double scale);

enum class ShortTicks : std::uint8_t { Drawn, None };

struct ScaleStyle {
    int loopBound = 350;   // the scale goes on while h + scale is below this
    int drawBound = 335;   // steps at h from here on draw nothing
    int longTickLeft = 35; // long ticks from here up to, not including, longTickRight
    int longTickRight = 39;
    ShortTicks shortTicks = ShortTicks::Drawn;
    int shortTickLeft = 37;
    int shortTickRight = 39;
    int labelX = 8;
    int labelWidth = 3; // characters, right-aligned
    Colour labelColour = Colour::Navy;
    int baseLabelY = 350; // the label of the smallest count
};

enum class GuideLine : std::uint8_t { Drawn, None };

struct BarStyle {
    Colour colour = Colour::Purple;
    int guideStartX = 41;
    int guideRise = 0; // the guide line stands this many pixels above the bar top
};

// The light grey box with its red outline and the horizontal axis.
void DrawFrameAndBaseAxis(Canvas& canvas);
// The labels 1..44, each number's tens digit (a space for 1..9) above its units digit;
// the highlighted number (0: none) in highlightColour, the others in colour.
void DrawNumberLabels(Canvas& canvas, Colour colour, int highlighted = 0, Colour highlightColour = Colour::Yellow);
void DrawVerticalAxis(Canvas& canvas);

// The count scale above the smallest count: one step per count at a height of
// scale pixels each, a long tick and a label at every multiple of labelStep, a short
// tick (if the style has them) at the others.
void DrawCountScale(Canvas& canvas, const ScaleStyle& style, double scale, int smallest, int labelStep);
void DrawBaseLabel(Canvas& canvas, const ScaleStyle& style, int smallest);

// One bar of the given height in pixels; a height of 0 is the one-pixel stub.
void DrawBar(Canvas& canvas, const BarStyle& style, int number, int height, GuideLine guide);
// The bars of all numbers but skipped (0: none), from 44 down to 1, so each bar covers
// the guide lines of the higher numbers: height trunc((count - smallest) * scale),
// with a guide line wherever the count is not the smallest.
void DrawCountBars(Canvas& canvas, const BarStyle& style, const DrawCountTable& counts, int smallest, double scale,
                   int skipped = 0);

} // namespace CountChart
