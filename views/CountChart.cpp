#include "views/CountChart.h"

#include "history/Period.h"
#include "windowing/NumberText.h"

#include <array>
#include <string>
#include <string_view>

namespace CountChart {

std::string_view PeriodTitle(int period)
{
    return period >= kFirstPeriod && period <= kLastRecentPeriod ? PeriodNumbered(period).title : std::string_view();
}

int WholePixelScale(int fullHeight, int range)
{
    const int scale = fullHeight / (range < 1 ? 1 : range);
    return scale < 1 ? 1 : scale;
}

double FractionalScale(int fullHeight, int range, double lowest)
{
    const double scale = static_cast<double>(fullHeight) / (range < 1 ? 1 : range);
    return scale < lowest ? lowest : scale;
}

int LabelStep(double scale)
{
    return static_cast<int>(kLabelStepHeight / scale) + 1;
}

void DrawFrameAndBaseAxis(Canvas& canvas)
{
    canvas.DrawBox(1, 1, 637, 439, 3, Colour::Red);
    canvas.DrawLine(38, 357, 630, 357, LineStyle::Solid, 3, Colour::DarkGreen);
}

void DrawNumberLabels(Canvas& canvas, Colour colour, int highlighted, Colour highlightColour)
{
    // The digits of the right-aligned two-character number texts, drawn as one row.
    static constexpr std::string_view kDigits = "0123456789";
    static constexpr std::string_view kBlank = " ";
    std::array<PlacedText, 2 * kHighestNumber> labels;
    std::size_t next = 0;
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        const Colour labelColour = number == highlighted ? highlightColour : colour;
        const std::string_view tens = number < 10 ? kBlank : kDigits.substr(static_cast<std::size_t>(number / 10), 1);
        labels[next++] = {LabelColumn(number), kTensRowY, tens, labelColour};
        labels[next++] = {LabelColumn(number), kUnitsRowY, kDigits.substr(static_cast<std::size_t>(number % 10), 1),
                          labelColour};
    }
    canvas.DrawTexts(labels);
}

void DrawVerticalAxis(Canvas& canvas)
{
    canvas.DrawLine(40, 5, 40, 356, LineStyle::Solid, 3, Colour::DarkGreen);
}

void DrawCountScale(Canvas& canvas, const ScaleStyle& style, double scale, int smallest, int labelStep)
{
    if (scale <= 0 || labelStep < 1)
        return;
    // The heights come from a running sum, so a fractional scale places the tick of
    // count c at trunc((c - smallest) * scale) up to the rounding of the sum.
    int height = 0;
    double sum = 0;
    int count = smallest;
    // Below one pixel per count several counts share a row: a short tick where the tick
    // just drawn stands (nothing is drawn between them, both purple, that one at least as
    // long) would paint the same pixels again.
    int lastTickY = -1;
    int lastTickLeft = 0;
    int lastTickRight = 0;
    while (height + scale < style.loopBound) {
        sum += scale;
        height = static_cast<int>(sum);
        ++count;
        if (height >= style.drawBound)
            continue;
        const int tickY = kBaseLine - height;
        if (count % labelStep == 0) {
            // A label just above the smallest count would lie under the base label,
            // which is drawn over it: the tick stands alone there.
            const int labelTop = kScaleLabelTop - height;
            if (labelTop + kLabelCellHeight <= style.baseLabelY)
                canvas.DrawText(style.labelX, labelTop, RightAlignedText(count, style.labelWidth), style.labelColour);
            canvas.DrawLine(style.longTickLeft, tickY, style.longTickRight, tickY, LineStyle::Solid, 1, Colour::Purple);
            lastTickY = tickY;
            lastTickLeft = style.longTickLeft;
            lastTickRight = style.longTickRight;
        } else if (style.shortTicks == ShortTicks::Drawn
                   && (tickY != lastTickY || style.shortTickLeft < lastTickLeft
                       || style.shortTickRight > lastTickRight)) {
            canvas.DrawLine(style.shortTickLeft, tickY, style.shortTickRight, tickY, LineStyle::Solid, 1,
                            Colour::Purple);
            lastTickY = tickY;
            lastTickLeft = style.shortTickLeft;
            lastTickRight = style.shortTickRight;
        }
    }
}

void DrawBaseLabel(Canvas& canvas, const ScaleStyle& style, int smallest)
{
    canvas.DrawText(style.labelX, style.baseLabelY, RightAlignedText(smallest, style.labelWidth), style.labelColour);
}

void DrawBar(Canvas& canvas, const BarStyle& style, int number, int height, GuideLine guide)
{
    const int x = BarColumn(number);
    // The stub keeps the smallest value visible as a one-pixel bar.
    const int top = height == 0 ? kStubTop : kBaseLine - height;
    canvas.DrawLine(x, kBaseLine, x, top, LineStyle::Solid, 3, style.colour);
    if (guide == GuideLine::Drawn)
        canvas.DrawLine(style.guideStartX, top - style.guideRise, x, top - style.guideRise, LineStyle::Dotted, 1,
                        Colour::Magenta);
}

void DrawCountBars(Canvas& canvas, const BarStyle& style, const DrawCountTable& counts, int smallest, double scale,
                   int skipped)
{
    for (int number = kHighestNumber; number >= kLowestNumber; --number) {
        if (number == skipped)
            continue;
        const int excess = counts[static_cast<std::size_t>(number)] - smallest;
        const int height = static_cast<int>(excess * scale);
        DrawBar(canvas, style, number, height, excess != 0 ? GuideLine::Drawn : GuideLine::None);
    }
}

} // namespace CountChart
