#include "views/TrendGraphView.h"

#include "history/DrawCalendar.h"
#include "windowing/NumberText.h"

#include <algorithm>

namespace {

constexpr int kMiddleLine = 220;
constexpr int kGridPitch = 18;
constexpr int kLineStartX = 7;

std::string DrawCountText(int followingDraws)
{
    if (followingDraws > TrendSeries::kMaxDraws)
        return std::to_string(TrendSeries::kMaxDraws) + "  Draws";
    if (followingDraws == 1)
        return "1 Draw";
    return std::to_string(followingDraws) + "  Draws";
}

// The To line: two blanks after the weekday where DrawDateText has one.
std::string ToDateText(int index)
{
    std::string text = DrawDateText(index);
    text.insert(DrawDateOf(index).weekday.size(), 1, ' ');
    return text;
}

} // namespace

TrendGraphView::TrendGraphView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
    , m_dateText(DrawDateText(State().SelectedDraw))
{
}

void TrendGraphView::Paint(Canvas& canvas) const
{
    const SharedState& state = State();
    const TrendSeries series = TrendOf(state.history, state.SelectedDraw, state.TestedNumber, kMiddleLine);

    canvas.DrawBox(1, 1, 637, 439, 3, Colour::Red);
    DrawTexts(canvas, series);
    DrawGrid(canvas);
    DrawTrendLine(canvas, series);
}

void TrendGraphView::DrawTexts(Canvas& canvas, const TrendSeries& series) const
{
    canvas.DrawText(500, 5, "Tested Number:", Colour::Navy);
    canvas.DrawText(94, 5, "From:", Colour::Navy);
    canvas.DrawText(111, 20, "To:", Colour::Navy);
    canvas.DrawText(10, 5, DrawCountText(series.followingDraws), Colour::Purple);
    canvas.DrawText(140, 5, m_dateText, Colour::Purple);
    canvas.DrawText(140, 20, ToDateText(series.lastDraw), Colour::Purple);
    canvas.DrawText(610, 5, RightAlignedText(State().TestedNumber, 2), Colour::Blue);
}

void TrendGraphView::DrawGrid(Canvas& canvas)
{
    canvas.DrawLine(10, kMiddleLine, 610, kMiddleLine, LineStyle::Solid, 1, Colour::Blue);
    canvas.DrawText(624, 212, "0", Colour::Blue);
    for (int k = 1; k <= 9; ++k) {
        canvas.DrawLine(8, kMiddleLine + kGridPitch * k, 610, kMiddleLine + kGridPitch * k, LineStyle::Dotted, 1,
                        Colour::Yellow);
        canvas.DrawLine(8, kMiddleLine - kGridPitch * k, 610, kMiddleLine - kGridPitch * k, LineStyle::Dotted, 1,
                        Colour::Yellow);
        canvas.DrawText(613, kMiddleLine - 8 - kGridPitch * k, "+" + RightAlignedText(k, 2), Colour::Blue);
        canvas.DrawText(616, kMiddleLine - 8 + kGridPitch * k, "-" + RightAlignedText(k, 2), Colour::Blue);
    }
}

// The level is neither clamped nor rescaled. The line is cut at the chart area,
// less half its pen, so it neither paints over the frame nor leaves marks below
// y = 394, which a repaint for another number does not reach.
//
// A draw that misses the number sinks the line one pixel: its segment is one step down a
// diagonal and paints only its first point. A run of such draws inside the area is drawn
// as the one diagonal from the run's first point to its last, whose steps are exactly
// those first points.
void TrendGraphView::DrawTrendLine(Canvas& canvas, const TrendSeries& series)
{
    constexpr int kTop = ChartArea::kTop + 2;
    constexpr int kBottom = ChartArea::kBottom - 3;
    int x = kLineStartX;
    int y = kMiddleLine;
    int runX = x; // the diagonal from (runX, runY) to (x, y), while runX < x
    int runY = y;
    const auto drawRun = [&] {
        if (runX < x)
            canvas.DrawLine(runX, runY, x, y, LineStyle::Solid, 4, Colour::Red);
    };
    for (const int nextY : series.levels) {
        if (nextY == y + 1 && y >= kTop && nextY <= kBottom) {
            x += 1;
            y = nextY;
            continue;
        }
        drawRun();
        const bool outside = (y < kTop && nextY < kTop) || (y > kBottom && nextY > kBottom);
        if (!outside)
            canvas.DrawLine(x, std::clamp(y, kTop, kBottom), x + 1, std::clamp(nextY, kTop, kBottom), LineStyle::Solid,
                            4, Colour::Red);
        x += 1;
        y = nextY;
        runX = x;
        runY = y;
    }
    drawRun();
}
