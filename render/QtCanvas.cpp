#include "render/QtCanvas.h"

#include "render/GlyphComposer.h"
#include "render/ProgramResources.h"
#include "render/TextCellCache.h"

#include <QFontMetrics>
#include <QString>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// Bresenham's path from the first point towards the last, a point a step; the last
// point itself is never reached as a point of the path.
struct LinePath {
    LinePath(int x1, int y1, int x2, int y2)
        : x(x1)
        , y(y1)
        , endX(x2)
        , endY(y2)
        , dx(std::abs(x2 - x1))
        , dy(-std::abs(y2 - y1))
        , sx(x1 < x2 ? 1 : -1)
        , sy(y1 < y2 ? 1 : -1)
        , error(dx + dy)
    {
    }
    bool Ended() const { return x == endX && y == endY; }
    void Step()
    {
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

    int x, y;
    const int endX, endY, dx, dy, sx, sy;
    int error;
};

// The four sides, `width` pixels thick, that run along the inside of an outline: top,
// bottom, left, right, each from corner to corner.
std::array<QRect, 4> SidesOf(const QRect& outline, int width)
{
    return {QRect(outline.left(), outline.top(), outline.width(), width),
            QRect(outline.left(), outline.bottom() - width + 1, outline.width(), width),
            QRect(outline.left(), outline.top(), width, outline.height()),
            QRect(outline.right() - width + 1, outline.top(), width, outline.height())};
}

} // namespace

QtCanvas::QtCanvas(QImage& image, const QFont& font, QRect clip, Painting painting)
    : m_image(image)
    , m_painter(&image)
    , m_font(font)
    , m_metrics(font)
    , m_painting(painting)
{
    PrepareTextPainter(m_painter, m_font);
    m_clip = clip.intersected(QRect(0, 0, kCanvasWidth, kCanvasHeight));
    const QRect& canvasClip = m_clip;
    m_painter.setClipRect(canvasClip);
    if (painting == Painting::Fast) {
        m_renderingAs = {m_font, image.devicePixelRatio(), image.format(), image.dotsPerMeterX(),
                         image.dotsPerMeterY()};
        m_rendering = TextCellCache::Shared().RenderingNumber(m_renderingAs);
    }
    // At a whole ratio n the painter fills exactly the n x n device pixels of each logical
    // pixel, clipped to n times the clip; at a fractional one its rounding decides, so it
    // keeps the fills.
    const qreal ratio = image.devicePixelRatio();
    if (painting == Painting::Fast && image.format() == QImage::Format_RGB32 && ratio >= 1.0
        && ratio == static_cast<qreal>(static_cast<int>(ratio))) {
        m_directScale = static_cast<int>(ratio);
        m_deviceClip =
            QRect(canvasClip.topLeft() * m_directScale, canvasClip.size() * m_directScale).intersected(image.rect());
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

QRgb QtCanvas::ToRgb(Colour colour)
{
    static const auto table = [] {
        std::array<QRgb, static_cast<std::size_t>(Colour::Violet) + 1> rgbs{};
        for (std::size_t index = 0; index < rgbs.size(); ++index) {
            const Rgb rgb = RgbOf(static_cast<Colour>(index));
            rgbs[index] = qRgb(rgb.red, rgb.green, rgb.blue);
        }
        return rgbs;
    }();
    return table[static_cast<std::size_t>(colour)];
}

// Called for every draw: kept inline.
inline void QtCanvas::Touch(const QRect& area)
{
    if (m_erased)
        m_drawn.Mark(area);
}

// The charts make thousands of small fills (a one-pixel mark, a column of a block digit),
// each a fraction of the cost of a painter call when written straight into the scan lines.
// An opaque colour there simply replaces what stood, as the painter's fill does.
inline void QtCanvas::FillPixels(int left, int top, int right, int bottom, QRgb colour)
{
    if (right < left || bottom < top)
        return;
    if (m_directScale == 0) {
        m_painter.fillRect(QRect(left, top, right - left + 1, bottom - top + 1), QColor(colour));
        return;
    }
    const int scale = m_directScale;
    FillDevicePixels(left * scale, top * scale, right * scale + scale - 1, bottom * scale + scale - 1, colour);
}

void QtCanvas::FillDevicePixels(int left, int top, int right, int bottom, QRgb colour)
{
    left = std::max(left, m_deviceClip.left());
    right = std::min(right, m_deviceClip.right());
    top = std::max(top, m_deviceClip.top());
    bottom = std::min(bottom, m_deviceClip.bottom());
    if (right < left || bottom < top)
        return;
    const auto width = static_cast<std::size_t>(right) - static_cast<std::size_t>(left) + 1;
    const int rows = bottom - top + 1;
    // The pixels are reached through a local pointer and stride: written through the
    // members, every row would read them again.
    const qsizetype stride = m_bytesPerLine / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* const first = reinterpret_cast<QRgb*>(m_bits + top * m_bytesPerLine) + left;
    // Narrow runs (a bar, a one-pixel mark) and single rows pixel by pixel; wide ones as
    // copies of their first row, which the library makes many pixels at a time.
    const auto fillRows = [&](auto columns) {
        QRgb* line = first;
        for (int row = 0; row < rows; ++row, line += stride)
            std::fill_n(line, static_cast<std::size_t>(columns), colour);
    };
    switch (width) {
    case 1: fillRows(std::integral_constant<std::size_t, 1>{}); return;
    case 2: fillRows(std::integral_constant<std::size_t, 2>{}); return;
    case 3: fillRows(std::integral_constant<std::size_t, 3>{}); return;
    case 4: fillRows(std::integral_constant<std::size_t, 4>{}); return;
    default: break;
    }
    FillWideRows(first, width, rows, stride, colour);
}

// Kept apart, so the narrow fills above need few registers.
void QtCanvas::FillWideRows(QRgb* first, std::size_t width, int rows, qsizetype stride, QRgb colour)
{
    std::fill_n(first, width, colour);
    QRgb* line = first;
    for (int row = 1; row < rows; ++row) {
        line += stride;
        std::memcpy(line, first, width * sizeof(QRgb));
    }
}

void QtCanvas::Stamp(int x, int y, int width, QRgb colour)
{
    const int half = width / 2;
    FillPixels(x - half, y - half, x - half + width - 1, y - half + width - 1, colour);
}

void QtCanvas::DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Colour colour)
{
    const QRgb qcolour = ToRgb(colour);
    const int half = width / 2;
    const bool dotted = style == LineStyle::Dotted;
    Touch(QRect(QPoint(std::min(x1, x2) - half, std::min(y1, y2) - half),
                QPoint(std::max(x1, x2) + width - half, std::max(y1, y2) + width - half)));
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
    if (!dotted && m_directScale != 0 && (width > 1 || m_directScale > 1)) {
        DrawDirectSolidLine(x1, y1, x2, y2, width, qcolour);
        return;
    }
    // Bresenham from the first point, the last point excluded; a dotted pen paints
    // every other pixel, starting with the first. The stamps are written straight into
    // the image, or go to the painter in one call: a long dotted guide line is hundreds.
    LinePath path(x1, y1, x2, y2);
    // A one-pixel pen at ratio 1 (a graph's line) is a pixel a step. Written straight
    // into the image, the stamps of a wider pen are filled as they come, those touching
    // along a row or a column as one run (the order of opaque fills of one colour does
    // not matter); for the painter they are collected.
    const bool pixelAStep = m_directScale == 1 && width == 1;
    QVarLengthArray<QRect, 1024> stamps;
    int runLeft = 0;
    int runTop = 0;
    int runRight = -1;
    int runBottom = -1;
    const auto fillRun = [&] {
        if (runRight >= runLeft)
            FillPixels(runLeft, runTop, runRight, runBottom, qcolour);
    };
    for (int step = 0; !path.Ended(); ++step, path.Step()) {
        const int x = path.x;
        const int y = path.y;
        const bool drawn = !dotted || step % 2 == 0;
        if (drawn && pixelAStep) {
            if (m_deviceClip.contains(x, y))
                reinterpret_cast<QRgb*>(m_bits + y * m_bytesPerLine)[x] = qcolour;
        } else if (drawn && m_directScale != 0) {
            const int left = x - half;
            const int top = y - half;
            const int right = left + width - 1;
            const int bottom = top + width - 1;
            if (top == runTop && bottom == runBottom && left <= runRight + 1 && right >= runLeft - 1) {
                runLeft = std::min(runLeft, left);
                runRight = std::max(runRight, right);
            } else if (left == runLeft && right == runRight && top <= runBottom + 1 && bottom >= runTop - 1) {
                runTop = std::min(runTop, top);
                runBottom = std::max(runBottom, bottom);
            } else {
                fillRun();
                runLeft = left;
                runTop = top;
                runRight = right;
                runBottom = bottom;
            }
        } else if (drawn) {
            AddStamp(stamps, QRect(x - half, y - half, width, width));
        }
    }
    if (m_directScale != 0) {
        fillRun();
        return;
    }
    if (stamps.isEmpty())
        return;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(qcolour));
    m_painter.drawRects(stamps.constData(), static_cast<int>(stamps.size()));
    m_painter.setBrush(Qt::NoBrush);
}

// The same Bresenham path, its stamps grouped by the row (a shallow line) or the column
// (a steep one) they stand on: each group of stamps side by side is one fill. Written
// straight into the image, how the stamps of one colour are grouped changes no pixel.
void QtCanvas::DrawDirectSolidLine(int x1, int y1, int x2, int y2, int width, QRgb colour)
{
    const int half = width / 2;
    LinePath path(x1, y1, x2, y2);
    const bool shallow = path.dx >= -path.dy;
    int groupStart = shallow ? x1 : y1;
    while (!path.Ended()) {
        const int stampX = path.x;
        const int stampY = path.y;
        path.Step();
        const int x = path.x;
        const int y = path.y;
        const bool last = path.Ended();
        if (shallow && (y != stampY || last)) {
            FillPixels(std::min(groupStart, stampX) - half, stampY - half,
                       std::max(groupStart, stampX) - half + width - 1, stampY - half + width - 1, colour);
            groupStart = x;
        } else if (!shallow && (x != stampX || last)) {
            FillPixels(stampX - half, std::min(groupStart, stampY) - half, stampX - half + width - 1,
                       std::max(groupStart, stampY) - half + width - 1, colour);
            groupStart = y;
        }
    }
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
            last = QRect(QPoint(std::min(last.left(), stamp.left()), std::min(last.top(), stamp.top())),
                         QPoint(std::max(last.right(), stamp.right()), std::max(last.bottom(), stamp.bottom())));
            return;
        }
    }
    stamps.append(stamp);
}

// A one-pixel dotted run along a row or a column: the first pixel is on and every
// other one after it. Written straight into the scan lines where fills are; otherwise, at a
// whole device pixel ratio, it is a copy from a strip of the
// colour with every other pixel transparent, taken from the strip's first or second pixel
// so that the run's first point is on. Otherwise it is one fill with a 2 x 2 checker
// texture anchored at the first point, which gives the same pixels but fetches the
// texture pixel by pixel, several times slower.
void QtCanvas::DrawDottedRun(int x1, int y1, int x2, int y2, QRgb colour)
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
    if (m_directScale != 0) {
        DrawDirectDottedRun(run, across, across ? x1 : y1, colour);
        return;
    }
    const qreal ratio = m_image.devicePixelRatio();
    if (ratio == static_cast<qreal>(static_cast<int>(ratio)) && length < kDottedStripLength) {
        const int phase = std::abs(across ? left - x1 : top - y1) % 2;
        const QImage& strip = DottedStrip(colour, across ? Qt::Horizontal : Qt::Vertical);
        m_painter.drawImage(run, strip, across ? QRect(phase, 0, length, 1) : QRect(0, phase, 1, length));
        return;
    }
    QImage checker(2, 2, QImage::Format_ARGB32);
    checker.fill(Qt::transparent);
    checker.setPixel(0, 0, colour);
    checker.setPixel(1, 1, colour);
    QBrush brush(checker);
    brush.setTransform(QTransform::fromTranslate(x1, y1));
    m_painter.fillRect(run, brush);
}

// The run's pixels whose distance from the first point is even, each n x n device pixels
// at ratio n, written a device row at a time.
void QtCanvas::DrawDirectDottedRun(const QRect& run, bool across, int first, QRgb colour)
{
    const int scale = m_directScale;
    const int clipLeft = m_deviceClip.left();
    const int clipRight = m_deviceClip.right();
    const int clipTop = std::max(run.top() * scale, m_deviceClip.top());
    const int clipBottom = std::min(run.bottom() * scale + scale - 1, m_deviceClip.bottom());
    const int start = across ? run.left() : run.top();
    const int end = across ? run.right() : run.bottom();
    const int firstOn = start + std::abs(start - first) % 2;
    // Along a row only the first and last "on" pixels inside the clip may be cut by it;
    // between them every other pixel of the row is written, n at a time at ratio n.
    int position = firstOn;
    int last = end - std::abs(end - firstOn) % 2;
    if (across) {
        if (position * scale + scale - 1 < clipLeft)
            position += (clipLeft / scale - position + 1) / 2 * 2;
        if (last * scale > clipRight)
            last -= (last - clipRight / scale + 1) / 2 * 2;
    }
    const auto paintCell = [&](QRgb* line, int at) {
        for (int x = std::max(at * scale, clipLeft); x <= std::min(at * scale + scale - 1, clipRight); ++x)
            line[x] = colour;
    };
    for (int y = clipTop; y <= clipBottom; ++y) {
        auto* const line = reinterpret_cast<QRgb*>(m_bits + y * m_bytesPerLine);
        if (!across) {
            // A column: this device row belongs to one logical pixel, on or off.
            if (std::abs(y / scale - first) % 2 == 0)
                paintCell(line, run.left());
            continue;
        }
        if (last < position)
            return;
        paintCell(line, position);
        if (last == position)
            continue;
        paintCell(line, last);
        if (scale == 1) {
            // Four "on" pixels a turn, then the rest.
            int x = position + 2;
            for (; x + 6 < last; x += 8) {
                line[x] = colour;
                line[x + 2] = colour;
                line[x + 4] = colour;
                line[x + 6] = colour;
            }
            for (; x < last; x += 2)
                line[x] = colour;
            continue;
        }
        for (int at = position + 2; at < last; at += 2)
            std::fill_n(line + at * scale, scale, colour);
    }
}

const QImage& QtCanvas::DottedStrip(QRgb colour, Qt::Orientation orientation)
{
    // Made once for the program: a strip depends on nothing but its colour and direction.
    static QHash<std::pair<QRgb, Qt::Orientation>, QImage> strips;
    const std::pair key{colour, orientation};
    auto strip = strips.find(key);
    if (strip == strips.end()) {
        const bool across = orientation == Qt::Horizontal;
        QImage image(across ? kDottedStripLength : 1, across ? 1 : kDottedStripLength,
                     QImage::Format_ARGB32_Premultiplied);
        for (int position = 0; position < kDottedStripLength; ++position)
            image.setPixel(across ? position : 0, across ? 0 : position, position % 2 == 0 ? colour : 0u);
        strip = strips.insert(key, image);
    }
    return *strip;
}

void QtCanvas::DrawBox(int left, int top, int right, int bottom, int width, Colour colour)
{
    if (right <= left || bottom <= top)
        return;
    const QRgb qcolour = ToRgb(colour);
    const int half = width / 2;
    const int outer = width - 1 - half;
    const int lastX = right - 1;
    const int lastY = bottom - 1;
    const QRect outline(QPoint(left - half, top - half), QPoint(lastX + outer, lastY + outer));
    // Light grey where nothing has been drawn since the erase changes no pixel.
    if (colour == Colour::LightGrey && Untouched(outline.intersected(m_clip)))
        return;
    // A box no wider or higher than its outline is all outline: one fill (the patterns marks).
    if (lastX - left < width || lastY - top < width) {
        Touch(outline);
        FillPixels(outline.left(), outline.top(), outline.right(), outline.bottom(), qcolour);
        return;
    }
    const QRect inside(QPoint(left + outer + 1, top + outer + 1), QPoint(lastX - half - 1, lastY - half - 1));
    // A small box (a table cell) is two fills when written straight into the image: all of
    // it in the outline's colour, then the inside light grey. It gives the pixels of the
    // fill and the four sides, and the draws before it are not worth searching.
    if (m_directScale != 0 && (right - left) * (bottom - top) < kLargeBox) {
        Touch(outline);
        FillPixels(outline.left(), outline.top(), outline.right(), outline.bottom(), qcolour);
        if (colour != Colour::LightGrey)
            FillPixels(inside.left(), inside.top(), inside.right(), inside.bottom(), ToRgb(Colour::LightGrey));
        return;
    }
    if (!Untouched(QRect(QPoint(left, top), QPoint(lastX, lastY)).intersected(m_clip)))
        FillPixels(left, top, lastX, lastY, ToRgb(Colour::LightGrey));
    // Written straight into the image, the inside is now light grey and only the sides
    // count as drawn (a chart's labels inside its box are then on untouched ground).
    if (m_directScale == 0)
        Touch(outline);
    for (const QRect& side : SidesOf(outline, width)) {
        if (m_directScale != 0)
            Touch(side);
        FillPixels(side.left(), side.top(), side.right(), side.bottom(), qcolour);
    }
    MarkLightGrey(inside);
}

void QtCanvas::Erase()
{
    // The whole image is one fill, the library's fastest.
    if (m_directScale != 0 && m_deviceClip == m_image.rect())
        m_image.fill(ToQColor(Colour::LightGrey));
    else
        FillPixels(m_clip.left(), m_clip.top(), m_clip.right(), m_clip.bottom(), ToRgb(Colour::LightGrey));
    m_erased = m_painting == Painting::Fast;
    m_drawn.Clear();
}

// At a fractional ratio a draw, and the fill of the interior, may each reach a device pixel
// beyond its logical rectangle: an interior two pixels clear of every draw is safe. At a
// whole ratio every draw stays on the device pixels of its logical rectangle.
int QtCanvas::UntouchedMargin() const
{
    return m_directScale != 0 ? 0 : 2;
}

bool QtCanvas::Untouched(const QRect& interior)
{
    const int margin = UntouchedMargin();
    return m_erased && !interior.isEmpty() && !m_drawn.AnyMarked(interior.adjusted(-margin, -margin, margin, margin));
}

bool QtCanvas::UntouchedBeforeNoted(const QRect& interior) const
{
    const int margin = UntouchedMargin();
    return m_erased && !interior.isEmpty()
           && !m_drawn.AnyTileMarked(interior.adjusted(-margin, -margin, margin, margin));
}

// A box's interior has just been filled light grey, or stood on it already: whatever was
// drawn there is gone. At a fractional ratio the painter's rounding may let the outline
// reach a device pixel further in, so nothing is known there.
void QtCanvas::MarkLightGrey(const QRect& inside)
{
    if (m_erased && m_directScale != 0)
        m_drawn.Unmark(inside);
}

void QtCanvas::DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour)
{
    // The four lines with their corner stamps are four full sides, each from corner to
    // corner: with no fractional rounding to follow, one fill a side gives their pixels.
    // A one-pixel pen around a single point draws nothing, though.
    if (m_directScale != 0 && (width > 1 || x1 != x2 || y1 != y2)) {
        const QRgb qcolour = ToRgb(colour);
        const int half = width / 2;
        const int left = std::min(x1, x2) - half;
        const int right = std::max(x1, x2) - half + width - 1;
        const int top = std::min(y1, y2) - half;
        const int bottom = std::max(y1, y2) - half + width - 1;
        // A light grey frame where nothing has been drawn since the erase changes no pixel
        // (a calendar's cell frames that wipe out an earlier highlight).
        const QRect outline(QPoint(left, top), QPoint(right, bottom));
        if (colour == Colour::LightGrey && Untouched(outline.intersected(m_clip)))
            return;
        for (const QRect& side : SidesOf(outline, width)) {
            Touch(side);
            FillPixels(side.left(), side.top(), side.right(), side.bottom(), qcolour);
        }
        return;
    }
    DrawLine(x1, y1, x2, y1, LineStyle::Solid, width, colour);
    DrawLine(x2, y1, x2, y2, LineStyle::Solid, width, colour);
    DrawLine(x2, y2, x1, y2, LineStyle::Solid, width, colour);
    DrawLine(x1, y2, x1, y1, LineStyle::Solid, width, colour);
    // A wide pen fills the corners, as a joined outline would; each stamp lies inside
    // the area its lines marked as drawn.
    if (width > 1) {
        const QRgb qcolour = ToRgb(colour);
        Stamp(x1, y1, width, qcolour);
        Stamp(x2, y1, width, qcolour);
        Stamp(x2, y2, width, qcolour);
        Stamp(x1, y2, width, qcolour);
    }
}

const QtCanvas::LaidOutText& QtCanvas::LayOut(std::string_view characters)
{
    // A chart draws the same few texts many times (the digits of the number labels):
    // each is laid out once per canvas.
    const QString text = QString::fromLatin1(characters.data(), static_cast<qsizetype>(characters.size()));
    auto laidOut = m_texts.find(text);
    if (laidOut == m_texts.end()) {
        // Shaped once: the same layout gives the glyphs and the advance.
        auto layout = std::make_shared<QTextLayout>(text, m_font);
        LayOutOneLine(*layout);
        const int advance = qRound(layout->lineAt(0).horizontalAdvance());
        laidOut = m_texts.insert(text, LaidOutText{std::move(layout), advance});
    }
    return *laidOut;
}

void QtCanvas::PaintCell(QPainter& painter, int x, int y, const LaidOutText& laidOut, QRgb colour) const
{
    const QRect cell(x, y, laidOut.advance, m_metrics.height());
    painter.fillRect(cell, ToQColor(Colour::LightGrey));
    // Glyphs that overhang their advance stay inside the cell, so drawing the same
    // text again over itself changes nothing.
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.setPen(QColor(colour));
    laidOut.layout->draw(&painter, QPointF(x, y));
    painter.restore();
}

// The cell alone, in an image like the canvas's own, so copying it to a whole device
// pixel gives the pixels PaintCell would.
QImage QtCanvas::RenderCell(const LaidOutText& laidOut, QRgb colour) const
{
    const qreal ratio = m_image.devicePixelRatio();
    QImage cell(qRound(laidOut.advance * ratio), qRound(m_metrics.height() * ratio), m_image.format());
    cell.setDevicePixelRatio(ratio);
    cell.setDotsPerMeterX(m_image.dotsPerMeterX());
    cell.setDotsPerMeterY(m_image.dotsPerMeterY());
    QPainter painter(&cell);
    PrepareTextPainter(painter, m_font);
    PaintCell(painter, 0, 0, laidOut, colour);
    return cell;
}

bool QtCanvas::OnWholeDevicePixel(int logical) const
{
    const qreal device = logical * m_image.devicePixelRatio();
    return device == static_cast<qreal>(static_cast<long long>(device));
}

// Composition is checked once per rendering, on a probe text, against Qt's own cell.
bool QtCanvas::ComposesExactly()
{
    GlyphComposer& composer = GlyphComposer::Shared();
    if (composer.Checked(m_rendering) == GlyphComposer::Check::Unchecked) {
        const QRgb black = ToRgb(Colour::Black);
        const QImage composed = composer.Compose(m_rendering, m_renderingAs, GlyphComposer::kProbe, black);
        composer.SetChecked(m_rendering,
                            !composed.isNull() && composed == RenderCell(LayOut(GlyphComposer::kProbe), black));
    }
    return composer.Checked(m_rendering) == GlyphComposer::Check::Exact;
}

void QtCanvas::DrawText(int x, int y, std::string_view text, Colour colour)
{
    if (text.empty())
        return;
    const QRgb qcolour = ToRgb(colour);
    if (m_painting == Painting::Fast && OnWholeDevicePixel(x) && OnWholeDevicePixel(y)) {
        TextCellCache& cells = TextCellCache::Shared();
        const QRgb ground = ToRgb(Colour::LightGrey);
        const TextCellCache::Cell* cell = cells.Find(text, qcolour, m_rendering);
        const bool found = cell != nullptr;
        if (cell == nullptr && ComposesExactly()) {
            QImage composed = GlyphComposer::Shared().Compose(m_rendering, m_renderingAs, text, qcolour);
            if (!composed.isNull())
                cell = cells.Insert(text, qcolour, m_rendering, std::move(composed), ground);
        }
        if (cell == nullptr) {
            const LaidOutText& laidOut = LayOut(text);
            const QRect area(x, y, laidOut.advance, m_metrics.height());
            if (OnWholeDevicePixel(laidOut.advance) && OnWholeDevicePixel(m_metrics.height())) {
                Touch(area);
                // Painted where it belongs and kept from there, when the clip leaves it whole.
                if (m_clip.contains(area)) {
                    PaintCell(m_painter, x, y, laidOut, qcolour);
                    const qreal ratio = m_image.devicePixelRatio();
                    const QRect device(qRound(x * ratio), qRound(y * ratio), qRound(area.width() * ratio),
                                       qRound(area.height() * ratio));
                    cells.Insert(text, qcolour, m_rendering, m_image.copy(device), ground);
                    return;
                }
                cell = cells.Insert(text, qcolour, m_rendering, RenderCell(laidOut, qcolour), ground);
            }
        }
        if (cell != nullptr) {
            const qreal ratio = cell->pixels.devicePixelRatio();
            const QRect area(x, y, qCeil(cell->pixels.width() / ratio), qCeil(cell->pixels.height() / ratio));
            // On ground still light grey from the erase the blank margins of a cell drawn
            // before are there already: only its ink is copied, where that leaves out enough
            // to pay for asking the tiles (a blank text, a text widened with blanks).
            const bool onGround = found && m_directScale != 0 && !m_keepingRow && cell->InkAlonePays()
                                  && Untouched(area.intersected(m_clip));
            Touch(area);
            CopyDevicePixels(x, y, cell->pixels, onGround ? cell->Ink() : cell->whole);
            return;
        }
    }
    const LaidOutText& laidOut = LayOut(text);
    Touch(QRect(x, y, laidOut.advance, m_metrics.height()));
    PaintCell(m_painter, x, y, laidOut, qcolour);
}

// A row's pixels are those of its texts drawn over light grey, where nothing else stands
// between them; so the row may stand in for its texts only where its whole area is inside
// the clip and untouched since the erase. At a fractional ratio the texts go one by one.
void QtCanvas::DrawTexts(std::span<const PlacedText> texts)
{
    if (texts.empty() || m_directScale == 0 || !m_erased) {
        Canvas::DrawTexts(texts);
        return;
    }
    TextCellCache& cells = TextCellCache::Shared();
    if (const TextCellCache::Row* row = cells.FindRow(texts, m_rendering)) {
        if (m_clip.contains(row->area) && Untouched(row->area)) {
            Touch(row->area);
            CopyDevicePixels(row->area.x(), row->area.y(), row->pixels);
            return;
        }
        Canvas::DrawTexts(texts);
        return;
    }
    // The texts' own marks stay noted until the row's area is read from them, so they
    // copy their cells whole, without asking about the tiles.
    m_drawn.TakeInNoted();
    m_keepingRow = true;
    Canvas::DrawTexts(texts);
    m_keepingRow = false;
    const QRect area = m_drawn.NotedArea();
    if (area.isEmpty() || !m_clip.contains(area) || !UntouchedBeforeNoted(area))
        return;
    const QRect device(area.topLeft() * m_directScale, area.size() * m_directScale);
    cells.InsertRow(texts, m_rendering, {area, m_image.copy(device)});
}

// The painter's clip (a chart-area repaint) applies to the copy as it would to the image.
void QtCanvas::CopyDevicePixels(int x, int y, const QImage& source)
{
    CopyDevicePixels(x, y, source, source.rect());
}

// Only the part's device pixels of the source are written, where they fall with the
// source's top left at (x, y); through the painter the whole source is drawn.
void QtCanvas::CopyDevicePixels(int x, int y, const QImage& source, const QRect& part)
{
    if (m_directScale == 0 || source.format() != m_image.format()
        || source.devicePixelRatio() != m_image.devicePixelRatio()) {
        m_painter.drawImage(QPoint(x, y), source);
        return;
    }
    const int atX = x * m_directScale;
    const int atY = y * m_directScale;
    const int left = std::max(atX + part.left(), m_deviceClip.left());
    const int right = std::min(atX + part.right(), m_deviceClip.right());
    const int top = std::max(atY + part.top(), m_deviceClip.top());
    const int bottom = std::min(atY + part.bottom(), m_deviceClip.bottom());
    if (right < left || bottom < top)
        return;
    const auto bytes = static_cast<std::size_t>(right - left + 1) * sizeof(QRgb);
    const qsizetype sourceBytesPerLine = source.bytesPerLine();
    const uchar* from = source.constBits() + (top - atY) * sourceBytesPerLine + (left - atX) * sizeof(QRgb);
    uchar* to = m_bits + top * m_bytesPerLine + left * sizeof(QRgb);
    const auto copyRows = [&](auto copyRow) {
        for (int row = top; row <= bottom; ++row, from += sourceBytesPerLine, to += m_bytesPerLine)
            copyRow(to, from);
    };
    // A text cell's rows are mostly short: up to 64 bytes they are copied as a few
    // overlapping 16- or 8-byte moves of fixed size, which need no call to the library.
    if (bytes > 64) {
        copyRows([bytes](uchar* into, const uchar* out) { std::memcpy(into, out, bytes); });
    } else if (bytes >= 16) {
        copyRows([bytes](uchar* into, const uchar* out) {
            for (std::size_t offset = 0; offset + 16 < bytes; offset += 16)
                std::memcpy(into + offset, out + offset, 16);
            std::memcpy(into + bytes - 16, out + bytes - 16, 16);
        });
    } else if (bytes >= 8) {
        copyRows([bytes](uchar* into, const uchar* out) {
            std::memcpy(into, out, 8);
            std::memcpy(into + bytes - 8, out + bytes - 8, 8);
        });
    } else {
        copyRows([](uchar* into, const uchar* out) { std::memcpy(into, out, sizeof(QRgb)); });
    }
}

void QtCanvas::DrawPicture(int x, int y, Picture picture)
{
    const QImage& image = PictureImage(picture);
    Touch(QRect(QPoint(x, y), image.deviceIndependentSize().toSize()));
    if (m_directScale == 0 || image.hasAlphaChannel()) {
        m_painter.drawImage(QPoint(x, y), image);
        return;
    }
    // At ratio 1 an opaque picture in the image's own format is its device pixels.
    if (m_directScale == 1 && image.format() == m_image.format() && image.devicePixelRatio() == 1.0) {
        CopyDevicePixels(x, y, image);
        return;
    }
    // At another whole ratio it is the same device pixels wherever it stands: they are
    // made once for the program and copied.
    static QHash<std::pair<int, int>, QImage> devicePictures;
    const std::pair key{static_cast<int>(picture), m_directScale};
    auto found = devicePictures.find(key);
    if (found == devicePictures.end()) {
        QImage pixels(image.size() * m_directScale / image.devicePixelRatio(), m_image.format());
        pixels.setDevicePixelRatio(m_image.devicePixelRatio());
        QPainter painter(&pixels);
        painter.drawImage(QPoint(0, 0), image);
        painter.end();
        found = devicePictures.insert(key, pixels);
    }
    CopyDevicePixels(x, y, *found);
}
