#include "qt/QtCanvas.h"

#include "qt/ProgramResources.h"
#include "qt/TextCellCache.h"

#include <QFontMetrics>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

void SetRenderHints(QPainter& painter, const QFont& font)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
}

} // namespace

QtCanvas::QtCanvas(QImage& image, const QFont& font, QRect clip, Painting painting)
    : m_image(image)
    , m_painter(&image)
    , m_font(font)
    , m_metrics(font)
    , m_painting(painting)
{
    SetRenderHints(m_painter, m_font);
    const QRect canvasClip = clip.intersected(QRect(0, 0, kCanvasWidth, kCanvasHeight));
    m_painter.setClipRect(canvasClip);
    // At a whole ratio n the painter fills exactly the n x n device pixels of each logical
    // pixel, clipped to n times the clip; at a fractional one its rounding decides, so it
    // keeps the fills.
    const qreal ratio = image.devicePixelRatio();
    if (painting == Painting::Fast && image.format() == QImage::Format_RGB32 && ratio >= 1.0
        && ratio == static_cast<qreal>(static_cast<int>(ratio))) {
        m_directScale = static_cast<int>(ratio);
        m_deviceClip = QRect(canvasClip.topLeft() * m_directScale, canvasClip.size() * m_directScale)
                           .intersected(image.rect());
        // The painter has made the image its own (a painted image is never shared), so these
        // are the very pixels it paints, and it paints them at once: a direct write and the
        // painter's draws land in the order they are made.
        m_bits = image.bits();
        m_bytesPerLine = image.bytesPerLine();
    }
}

QColor QtCanvas::ToQColor(Colour colour)
{
    const Rgb rgb = RgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The charts make thousands of small fills (a one-pixel mark, a column of a block digit),
// each a fraction of the cost of a painter call when written straight into the scan lines.
// An opaque colour there simply replaces what stood, as the painter's fill does.
void QtCanvas::FillPixels(int left, int top, int right, int bottom, const QColor& colour)
{
    if (right < left || bottom < top)
        return;
    const QRect pixels(left, top, right - left + 1, bottom - top + 1);
    if (m_directScale == 0 || colour.alpha() != 255) {
        m_painter.fillRect(pixels, colour);
        return;
    }
    const QRect device =
        QRect(pixels.topLeft() * m_directScale, pixels.size() * m_directScale).intersected(m_deviceClip);
    if (device.isEmpty())
        return;
    // The first row pixel by pixel, the others as copies of it, which the library makes
    // many pixels at a time; a one-pixel column is simply a pixel a row.
    const auto row = [this, &device](int y) {
        return reinterpret_cast<QRgb*>(m_bits + y * m_bytesPerLine) + device.left();
    };
    QRgb* const first = row(device.top());
    std::fill_n(first, device.width(), colour.rgb());
    for (int y = device.top() + 1; y <= device.bottom(); ++y) {
        if (device.width() == 1)
            *row(y) = *first;
        else
            std::memcpy(row(y), first, static_cast<std::size_t>(device.width()) * sizeof(QRgb));
    }
}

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
    if (dotted && width == 1 && (x1 == x2 || y1 == y2)) {
        DrawDottedRun(x1, y1, x2, y2, qcolour);
        return;
    }
    // Bresenham from the first point, the last point excluded; a dotted pen paints
    // every other pixel, starting with the first. The stamps go to the painter in one
    // call: a long dotted guide line is hundreds of them.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    QVarLengthArray<QRect, 1024> stamps;
    for (int step = 0; x != x2 || y != y2; ++step) {
        if (!dotted || step % 2 == 0)
            AddStamp(stamps, QRect(x - half, y - half, width, width));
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
    if (stamps.isEmpty())
        return;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(qcolour);
    m_painter.drawRects(stamps.constData(), static_cast<int>(stamps.size()));
    m_painter.setBrush(Qt::NoBrush);
}

// Consecutive stamps of a solid line that touch along a row or a column become one
// rectangle, so a long shallow line is a few runs rather than a stamp per pixel.
void QtCanvas::AddStamp(QVarLengthArray<QRect, 1024>& stamps, const QRect& stamp)
{
    if (!stamps.isEmpty()) {
        QRect& last = stamps.last();
        const bool sameRows = last.top() == stamp.top() && last.height() == stamp.height();
        const bool sameColumns = last.left() == stamp.left() && last.width() == stamp.width();
        if ((sameRows && stamp.left() <= last.right() + 1 && stamp.right() >= last.left() - 1)
            || (sameColumns && stamp.top() <= last.bottom() + 1 && stamp.bottom() >= last.top() - 1)) {
            last = last.united(stamp);
            return;
        }
    }
    stamps.append(stamp);
}

// A one-pixel dotted run along a row or a column: the first pixel is on and every
// other one after it. At a whole device pixel ratio it is a copy from a strip of the
// colour with every other pixel transparent, taken from the strip's first or second pixel
// so that the run's first point is on. Otherwise it is one fill with a 2 x 2 checker
// texture anchored at the first point, which gives the same pixels but fetches the
// texture pixel by pixel, several times slower.
void QtCanvas::DrawDottedRun(int x1, int y1, int x2, int y2, const QColor& colour)
{
    if (x1 == x2 && y1 == y2)
        return;
    const int left = x1 == x2 ? x1 : (x1 < x2 ? x1 : x2 + 1);
    const int right = x1 == x2 ? x1 : (x1 < x2 ? x2 - 1 : x1);
    const int top = y1 == y2 ? y1 : (y1 < y2 ? y1 : y2 + 1);
    const int bottom = y1 == y2 ? y1 : (y1 < y2 ? y2 - 1 : y1);
    const QRect run(left, top, right - left + 1, bottom - top + 1);
    const bool across = y1 == y2;
    const int length = across ? run.width() : run.height();
    const qreal ratio = m_image.devicePixelRatio();
    if (ratio == static_cast<qreal>(static_cast<int>(ratio)) && length < kDottedStripLength) {
        const int phase = std::abs(across ? left - x1 : top - y1) % 2;
        const QImage& strip = DottedStrip(colour, across ? Qt::Horizontal : Qt::Vertical);
        m_painter.drawImage(run, strip, across ? QRect(phase, 0, length, 1) : QRect(0, phase, 1, length));
        return;
    }
    QImage checker(2, 2, QImage::Format_ARGB32);
    checker.fill(Qt::transparent);
    checker.setPixelColor(0, 0, colour);
    checker.setPixelColor(1, 1, colour);
    QBrush brush(checker);
    brush.setTransform(QTransform::fromTranslate(x1, y1));
    m_painter.fillRect(run, brush);
}

const QImage& QtCanvas::DottedStrip(const QColor& colour, Qt::Orientation orientation)
{
    const std::pair key{colour.rgb(), orientation};
    auto strip = m_dottedStrips.find(key);
    if (strip == m_dottedStrips.end()) {
        const bool across = orientation == Qt::Horizontal;
        QImage image(across ? kDottedStripLength : 1, across ? 1 : kDottedStripLength,
                     QImage::Format_ARGB32_Premultiplied);
        for (int position = 0; position < kDottedStripLength; ++position)
            image.setPixel(across ? position : 0, across ? 0 : position, position % 2 == 0 ? colour.rgba() : 0u);
        strip = m_dottedStrips.insert(key, image);
    }
    return *strip;
}

void QtCanvas::DrawBox(int left, int top, int right, int bottom, int width, Colour colour)
{
    if (right <= left || bottom <= top)
        return;
    const QColor qcolour = ToQColor(colour);
    const int half = width / 2;
    const int outer = width - 1 - half;
    const int lastX = right - 1;
    const int lastY = bottom - 1;
    // A box no wider or higher than its outline is all outline: one fill (the patterns marks).
    if (lastX - left < width || lastY - top < width) {
        FillPixels(left - half, top - half, lastX + outer, lastY + outer, qcolour);
        return;
    }
    FillPixels(left, top, lastX, lastY, ToQColor(Colour::LightGrey));
    FillPixels(left - half, top - half, lastX + outer, top + outer, qcolour);
    FillPixels(left - half, lastY - half, lastX + outer, lastY + outer, qcolour);
    FillPixels(left - half, top - half, left + outer, lastY + outer, qcolour);
    FillPixels(lastX - half, top - half, lastX + outer, lastY + outer, qcolour);
}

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

const QtCanvas::LaidOutText& QtCanvas::LayOut(const QString& text)
{
    // A chart draws the same few texts many times (the digits of the number labels):
    // each is laid out once per canvas.
    auto laidOut = m_texts.find(text);
    if (laidOut == m_texts.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(m_painter.transform(), m_font);
        laidOut = m_texts.insert(text, LaidOutText{staticText, m_metrics.horizontalAdvance(text)});
    }
    return *laidOut;
}

void QtCanvas::PaintCell(QPainter& painter, int x, int y, const LaidOutText& laidOut, const QColor& colour) const
{
    const QRect cell(x, y, laidOut.advance, m_metrics.height());
    painter.fillRect(cell, ToQColor(Colour::LightGrey));
    // Glyphs that overhang their advance stay inside the cell, so drawing the same
    // text again over itself changes nothing.
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.setPen(colour);
    painter.drawStaticText(QPoint(x, y), laidOut.text);
    painter.restore();
}

// The cell alone, in an image like the canvas's own, so copying it to a whole device
// pixel gives the pixels PaintCell would.
QImage QtCanvas::RenderCell(const LaidOutText& laidOut, const QColor& colour) const
{
    const qreal ratio = m_image.devicePixelRatio();
    QImage cell(qRound(laidOut.advance * ratio), qRound(m_metrics.height() * ratio), m_image.format());
    cell.setDevicePixelRatio(ratio);
    cell.setDotsPerMeterX(m_image.dotsPerMeterX());
    cell.setDotsPerMeterY(m_image.dotsPerMeterY());
    QPainter painter(&cell);
    SetRenderHints(painter, m_font);
    PaintCell(painter, 0, 0, laidOut, colour);
    return cell;
}

bool QtCanvas::OnWholeDevicePixel(int logical) const
{
    const qreal device = logical * m_image.devicePixelRatio();
    return device == static_cast<qreal>(static_cast<long long>(device));
}

void QtCanvas::DrawText(int x, int y, std::string_view text, Colour colour)
{
    if (text.empty())
        return;
    const QString qtext = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const QColor qcolour = ToQColor(colour);
    if (m_painting == Painting::Fast && OnWholeDevicePixel(x) && OnWholeDevicePixel(y)) {
        const TextCellCache::Key key{qtext,
                                     qcolour.rgb(),
                                     m_font,
                                     m_image.devicePixelRatio(),
                                     m_image.format(),
                                     m_image.dotsPerMeterX(),
                                     m_image.dotsPerMeterY()};
        TextCellCache& cells = TextCellCache::Shared();
        const QImage* cell = cells.Find(key);
        if (cell == nullptr) {
            const LaidOutText& laidOut = LayOut(qtext);
            if (OnWholeDevicePixel(laidOut.advance) && OnWholeDevicePixel(m_metrics.height()))
                cell = cells.Insert(key, RenderCell(laidOut, qcolour));
        }
        if (cell != nullptr) {
            // The painter's clip (a chart-area repaint) applies to the copy as it would to the text.
            m_painter.drawImage(QPoint(x, y), *cell);
            return;
        }
    }
    PaintCell(m_painter, x, y, LayOut(qtext), qcolour);
}

void QtCanvas::DrawPicture(int x, int y, Picture picture)
{
    m_painter.drawImage(QPoint(x, y), PictureImage(picture));
}
