/*
 * Breaks a text greedily into lines by measured width and paints them downwards from the top. Each
 * paint works the lines out again from the present font and width, so a resize leaves nothing
 * stale.
 */
#include "frame/DialogText.h"

#include <QFontMetricsF>
#include <QPainter>

DialogText::DialogText(const QString& text, Alignment alignment, int lineHeight, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_alignment(alignment)
    , m_lineHeight(lineHeight)
{
}

QStringList DialogText::Lines() const
{
    return WrapLines(QFontMetricsF(font()), m_text, width());
}

QStringList DialogText::WrapLines(const QFontMetricsF& metrics, const QString& text, qreal width)
{
    QStringList lines;
    QString line;
    bool lineStarted = false;
    auto endLine = [&lines, &line] {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines.push_back(line);
    };
    // Two blanks in a row yield an empty word between them, so joining with single blanks restores
    // the run. An empty text gives one empty line.
    for (const QString& word : text.split(QLatin1Char(' '))) {
        if (!lineStarted) {
            line = word;
            lineStarted = true;
            continue;
        }
        const QString longer = line + QLatin1Char(' ') + word;
        // An empty word is taken even past the width, so a run of blanks hangs at the line's end,
        // where endLine cuts it.
        if (word.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        endLine();
        line = word;
    }
    if (lineStarted)
        endLine();
    return lines;
}

void DialogText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const Qt::Alignment alignment = Qt::AlignTop | (m_alignment == Alignment::Left ? Qt::AlignLeft : Qt::AlignHCenter);
    int top = 0;
    for (const QString& line : Lines()) {
        painter.drawText(QRect(0, top, width(), m_lineHeight), static_cast<int>(alignment), line);
        top += m_lineHeight;
    }
}
