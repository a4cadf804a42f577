/*
 * Paints the canvas operations onto a QImage through one QPainter. Lines, boxes and frames are
 * reduced to solid rectangles in whole pixels by FillPixels, directly or through Stamp, so their
 * edges stay sharp; text and pictures go to the painter themselves. The clip set at construction
 * bounds them all.
 */
#include "shell/qt/QtCanvas.h"

#include "shell/qt/ProgramResources.h"

#include <QFontMetrics>
#include <QString>

#include <cstdlib>

// The painter keeps a pointer to the image, which must outlive the canvas.
QtCanvas::QtCanvas(QImage& image, const QFont& font, QRect clip)
    : m_painter(&image)
    , m_font(font)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setClipRect(clip.intersected(QRect(0, 0, kCanvasWidth, kCanvasHeight)));
    m_painter.setFont(m_font);
}

QColor QtCanvas::ToQColor(Colour colour)
{
    const Rgb rgb = RgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Both ends are included, hence the + 1: 3 to 5 is three pixels. Reversed ends paint nothing.
void QtCanvas::FillPixels(int left, int top, int right, int bottom, const QColor& colour)
{
    if (right < left || bottom < top)
        return;
    m_painter.fillRect(QRect(left, top, right - left + 1, bottom - top + 1), colour);
}

// A square pen mark around the point. An even width reaches further left and up: at x 10, width 2
// covers 9 to 10 and width 3 covers 9 to 11.
void QtCanvas::Stamp(int x, int y, int width, const QColor& colour)
{
    const int half = width / 2;
    FillPixels(x - half, y - half, x - half + width - 1, y - half + width - 1, colour);
}

void QtCanvas::DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Colour colour)
{
    const QColor qcolour = ToQColor(colour);
    const int half = width / 2;
    const bool dotted = style == LineStyle::Dotted;
    if (y1 == y2 && !dotted) {
        if (x1 == x2)
            return;
        // Leaves out the end point in either direction: 5 to 10 fills 5 to 9, and 10 to 5 fills 6
        // to 10.
        const int from = x1 < x2 ? x1 : x2 + 1;
        const int to = x1 < x2 ? x2 - 1 : x1;
        FillPixels(from, y1 - half, to, y1 - half + width - 1, qcolour);
        return;
    }
    if (x1 == x2 && !dotted) {
        if (y1 == y2)
            return;
        const int from = y1 < y2 ? y1 : y2 + 1;
        const int to = y1 < y2 ? y2 - 1 : y1;
        FillPixels(x1 - half, from, x1 - half + width - 1, to, qcolour);
        return;
    }
    // Bresenham from the first point, the last point excluded; a dotted pen paints
    // every other pixel, starting with the first.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // dy is negative, so error balances the two directions. From 0,0 to 3,1 it starts at 2, and
    // the pixels are 0,0, then 1,0, then 2,1.
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (int step = 0; x != x2 || y != y2; ++step) {
        if (!dotted || step % 2 == 0)
            Stamp(x, y, width, qcolour);
        // Taken once for both tests, so the step in y is judged by the error as it was before the
        // step in x.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// The right and bottom edges are excluded, so the outline is centred on left, top, lastX and
// lastY.
void QtCanvas::DrawBox(int left, int top, int right, int bottom, int width, Colour colour)
{
    if (right <= left || bottom <= top)
        return;
    const QColor qcolour = ToQColor(colour);
    const int half = width / 2;
    // The outline's pixels beyond its centre line on the right or lower side; half, the centre and
    // outer add up to width.
    const int outer = width - 1 - half;
    const int lastX = right - 1;
    const int lastY = bottom - 1;
    // A box no wider or higher than its outline is all outline: one fill (the patterns marks).
    if (lastX - left < width || lastY - top < width) {
        // With left 10, right 13 and width 3, lastX is 12 and the fill runs from 9 to 13.
        FillPixels(left - half, top - half, lastX + outer, lastY + outer, qcolour);
        return;
    }
    // The inside comes first because it also covers the edge pixels, which the four outline bars
    // then paint over.
    FillPixels(left, top, lastX, lastY, ToQColor(Colour::LightGrey));
    FillPixels(left - half, top - half, lastX + outer, top + outer, qcolour);
    FillPixels(left - half, lastY - half, lastX + outer, lastY + outer, qcolour);
    FillPixels(left - half, top - half, left + outer, lastY + outer, qcolour);
    FillPixels(lastX - half, top - half, lastX + outer, lastY + outer, qcolour);
}

// Here x2 and y2 are themselves painted, and the inside is left alone. The sides run round in one
// direction because DrawLine omits its end point: each corner is painted by the side that starts
// there.
void QtCanvas::DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour)
{
    DrawLine(x1, y1, x2, y1, LineStyle::Solid, width, colour);
    DrawLine(x2, y1, x2, y2, LineStyle::Solid, width, colour);
    DrawLine(x2, y2, x1, y2, LineStyle::Solid, width, colour);
    DrawLine(x1, y2, x1, y1, LineStyle::Solid, width, colour);
    // A wide pen fills the corners, as a joined outline would.
    if (width > 1) {
        const QColor qcolour = ToQColor(colour);
        Stamp(x1, y1, width, qcolour);
        Stamp(x2, y1, width, qcolour);
        Stamp(x2, y2, width, qcolour);
        Stamp(x1, y2, width, qcolour);
    }
}

void QtCanvas::DrawText(int x, int y, std::string_view text, Colour colour)
{
    // Each byte is read as one Latin-1 character.
    const QString qtext = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(m_font);
    const QRect cell(x, y, metrics.horizontalAdvance(qtext), metrics.height());
    // Clears what was there, but only as wide as the new text; the tail of a longer old text
    // stays.
    m_painter.fillRect(cell, ToQColor(Colour::LightGrey));
    // Glyphs that overhang their advance stay inside the cell, so drawing the same
    // text again over itself changes nothing.
    m_painter.save();
    m_painter.setClipRect(cell, Qt::IntersectClip);
    m_painter.setPen(ToQColor(colour));
    // Qt places text by its baseline, so the ascent is added to make y the top of the cell.
    m_painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
    // Brings back the wider clip for later drawing.
    m_painter.restore();
}

void QtCanvas::DrawPicture(int x, int y, Picture picture)
{
    m_painter.drawImage(QPoint(x, y), PictureImage(picture));
}
