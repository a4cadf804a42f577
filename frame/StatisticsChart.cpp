/*
 * Draws a bar chart with a legend, a scale and one fair mark per bar, all computed anew on each
 * paint from the widget's size, font and palette. SetBars stores the title and the bars and asks
 * for a repaint; paintEvent later reads them, gets a round scale from TickStep and turns each
 * value into a pixel height with one function. Bars, marks and grid lines share that function, so
 * they agree with the labels at the left.
 */
#include "frame/StatisticsChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMargin = 8;
constexpr int kTicks = 4;
constexpr int kMarkOverhang = 2;
constexpr int kLegendSwatch = 12;

// A step of 1, 2 or 5 times a power of ten that splits `largest` into about kTicks.
double TickStep(double largest)
{
    // The floor of 1 keeps log10 away from zero when there are no bars or all are zero. With 37 as
    // the largest, rough is 9.25 and power is 1; 1, 2 and 5 are too small, so the step is 10. With
    // 50, rough is 12.5 and power 10, which gives 20.
    const double rough = std::max(largest, 1.0) / kTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= rough)
            return multiple * power;
    }
    return 10 * power;
}

QString TickText(double value)
{
    // Whole values print without a decimal point, as "20"; others keep three significant digits,
    // as "0.5".
    return value == std::floor(value) ? QString::number(static_cast<long long>(value)) : QString::number(value, 'g', 3);
}

} // namespace

StatisticsChart::StatisticsChart(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(240, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt no longer clears the background for this widget, so paintEvent must fill the whole
    // rectangle before any early return.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatisticsChart::SetBars(QString axisTitle, std::vector<Bar> bars)
{
    m_axisTitle = std::move(axisTitle);
    m_bars = std::move(bars);
    // Only schedules a paint, so several calls in a row may end in a single redraw with the last
    // bars.
    update();
}

void StatisticsChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const QFontMetrics metrics(font());
    const QColor text = colours.color(QPalette::Text);
    const QColor seen = colours.color(QPalette::Highlight);
    // The mark crosses the bar, so it would vanish there if the palette gave both the same colour;
    // the text colour stands in then.
    QColor fair = colours.color(QPalette::Link);
    if (fair == seen)
        fair = colours.color(QPalette::Text);

    double largest = 0;
    for (const Bar& bar : m_bars)
        largest = std::max({largest, bar.seen, bar.expected});
    const double step = TickStep(largest);
    // The scale ends on a whole step at or above the largest value: 37 with step 10 gives 40. The
    // lower bound of one step keeps top above zero, since yOf divides by it.
    const double top = std::max(step, std::ceil(largest / step) * step);

    // The legend above the plot, the scale's labels at the left, the categories below.
    const int legendHeight = metrics.height() + kMargin;
    int scaleWidth = metrics.horizontalAdvance(TickText(top));
    // The height left out covers the legend, three margins and two lines of text below the plot:
    // the category labels and the axis title.
    const QRect plot(kMargin + scaleWidth + kMargin, kMargin + legendHeight, width() - (3 * kMargin + scaleWidth),
                     height() - (3 * kMargin + legendHeight + 2 * metrics.height()));
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const auto yOf = [&](double value) { return plot.bottom() - value / top * plot.height(); };

    painter.setPen(text);
    int legendX = plot.left();
    painter.fillRect(QRect(legendX, kMargin, kLegendSwatch, kLegendSwatch), seen);
    legendX += kLegendSwatch + kMargin / 2;
    const QString seenWords = QStringLiteral("seen");
    painter.drawText(legendX, kMargin + metrics.ascent(), seenWords);
    legendX += metrics.horizontalAdvance(seenWords) + 2 * kMargin;
    painter.setPen(QPen(fair, 2));
    painter.drawLine(QPointF(legendX, kMargin + kLegendSwatch / 2.0),
                     QPointF(legendX + kLegendSwatch, kMargin + kLegendSwatch / 2.0));
    painter.setPen(text);
    painter.drawText(legendX + kLegendSwatch + kMargin / 2, kMargin + metrics.ascent(),
                     QStringLiteral("what a fair draw gives"));

    // The scale: grid lines at each step, labelled at the left.
    QColor grid = text;
    grid.setAlphaF(0.2F);
    // The half step of slack keeps the line at top even if the repeated addition rounds slightly
    // upward.
    for (double value = 0; value <= top + step / 2; value += step) {
        const double y = yOf(value);
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        const QString label = TickText(value);
        painter.drawText(QPointF(plot.left() - kMargin - metrics.horizontalAdvance(label), y + metrics.ascent() / 2.0),
                         label);
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    // Without bars the empty axes stay, and the division by their number below is not reached.
    if (m_bars.empty())
        return;
    const double slot = static_cast<double>(plot.width()) / static_cast<double>(m_bars.size());
    const double barWidth = std::max(1.0, slot * 0.7);
    // Labels only as often as they fit side by side.
    int widest = 1;
    for (const Bar& bar : m_bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    // With a slot of 7 pixels, a widest label of 14 and the margin of 8, 22 / 7 rounds up to 4, so
    // every fourth bar is labelled. A result of 1 labels each bar.
    const auto labelStep = static_cast<std::size_t>(std::max(1.0, std::ceil((widest + kMargin) / slot)));
    for (std::size_t index = 0; index < m_bars.size(); ++index) {
        const Bar& bar = m_bars[index];
        // Centres the bar in its slot: a slot of 10 holds a bar of 7 with 1.5 free on either side.
        const double left = plot.left() + slot * static_cast<double>(index) + (slot - barWidth) / 2;
        painter.fillRect(QRectF(left, yOf(bar.seen), barWidth, plot.bottom() - yOf(bar.seen)), seen);
        painter.setPen(QPen(fair, 2));
        painter.drawLine(QPointF(left - kMarkOverhang, yOf(bar.expected)),
                         QPointF(left + barWidth + kMarkOverhang, yOf(bar.expected)));
        if (index % labelStep == 0) {
            painter.setPen(text);
            const double centre = left + barWidth / 2;
            painter.drawText(QPointF(centre - metrics.horizontalAdvance(bar.label) / 2.0,
                                     plot.bottom() + kMargin / 2.0 + metrics.ascent()),
                             bar.label);
        }
    }
    painter.setPen(text);
    painter.drawText(QRect(plot.left(), height() - kMargin - metrics.height(), plot.width(), metrics.height()),
                     Qt::AlignHCenter, m_axisTitle);
}
