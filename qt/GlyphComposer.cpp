/*
 * Builds the image of a text by copying glyph pixels that Qt's own text layout drew earlier, and
 * returns a null image when its tests cannot show that such a copy would do. FaceOf prepares the
 * tables of a rendering number, Pens places the glyphs by whole, kerned advances, and Compose
 * copies in the stamps that StampOf makes on demand. Faces, advances and stamps found unfit are
 * remembered as such and not tried again. Callers record their verdict through SetChecked, and Off
 * stops Compose for that rendering. Lookups fill the shared tables, so calls from different
 * threads must not overlap.
 */
#include "qt/GlyphComposer.h"

#include "qt/QtCanvas.h"

#include <QFontMetrics>
#include <QString>

#include <cmath>
#include <cstring>

void PrepareTextPainter(QPainter& painter, const QFont& font)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
}

void LayOutOneLine(QTextLayout& layout)
{
    // No line width is set, so endLayout puts the whole text on this one line without wrapping.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

namespace {

bool Whole(qreal value)
{
    return value == std::floor(value);
}

QRgb LightGrey()
{
    return QtCanvas::ToQColor(Colour::LightGrey).rgb();
}

} // namespace

GlyphComposer& GlyphComposer::Shared()
{
    static GlyphComposer composer;
    return composer;
}

GlyphComposer::Check GlyphComposer::Checked(int rendering) const
{
    // A negative number becomes a huge index here, so it reads as Unchecked, like a number not
    // seen yet, and the table does not grow.
    const auto index = static_cast<std::size_t>(rendering);
    return index < m_faces.size() ? m_faces[index].check : Check::Unchecked;
}

void GlyphComposer::SetChecked(int rendering, bool exact)
{
    // The number must not be negative, since the table grows to reach it. A verdict may arrive
    // before FaceOf has prepared the face; Off then keeps it from being prepared at all.
    const auto index = static_cast<std::size_t>(rendering);
    if (index >= m_faces.size())
        m_faces.resize(index + 1);
    m_faces[index].check = exact ? Check::Exact : Check::Off;
}

GlyphComposer::Face& GlyphComposer::FaceOf(int rendering, const TextCellCache::Rendering& how)
{
    const auto index = static_cast<std::size_t>(rendering);
    if (index >= m_faces.size())
        m_faces.resize(index + 1);
    Face& face = m_faces[index];
    // Filled advances mark a face as prepared, even one that turned out unusable. After that `how`
    // is no longer read, so a number must stand for the same rendering throughout.
    if (!face.advances.empty() || face.check == Check::Off)
        return face;
    face.advances.assign(static_cast<std::size_t>(kCount) * (kCount + 1), kUnknown);
    face.font = how.font;
    face.ratio = how.devicePixelRatio;
    face.dotsPerMeterX = how.dotsPerMeterX;
    face.dotsPerMeterY = how.dotsPerMeterY;
    face.height = QFontMetrics(how.font).height();
    face.unit = 0;
    // Finds the fewest logical pixels that span whole device pixels, up to kMaxUnit. At a ratio of
    // 1.5, one pixel gives 1.5 and fails, two give 3, so unit is 2 and unitDevice 3.
    for (int unit = 1; unit <= kMaxUnit && face.unit == 0; ++unit) {
        if (Whole(unit * face.ratio))
            face.unit = unit;
    }
    // Stamps are read and copied as QRgb values, which needs the 32-bit format; without a unit no
    // glyph could be moved by whole device pixels.
    if (face.unit == 0 || how.format != QImage::Format_RGB32 || face.ratio < 1.0)
        return face;
    face.unitDevice = static_cast<int>(face.unit * face.ratio);
    face.raw = QRawFont::fromFont(how.font);
    if (!face.raw.isValid())
        return face;
    // One character without a single glyph index leaves the whole face unusable, so later code can
    // index glyphs without checking.
    for (int character = 0; character < kCount; ++character) {
        const QChar qchar(static_cast<char16_t>(kFirst + character));
        quint32 glyph = 0;
        int count = 1;
        if (!face.raw.glyphIndexesForChars(&qchar, 1, &glyph, &count) || count != 1)
            return face;
        face.glyphs[static_cast<std::size_t>(character)] = glyph;
    }
    face.usable = true;
    return face;
}

// The advance of a character followed by the next one (kCount: none), kerning included,
// or kNotWhole.
int GlyphComposer::Advance(Face& face, int character, int next)
{
    // The table has a row per character and kCount + 1 columns, the last for a character that ends
    // the text.
    std::int16_t& advance = face.advances[static_cast<std::size_t>(character) * (kCount + 1) + static_cast<std::size_t>(next)];
    if (advance == kUnknown) {
        QList<quint32> glyphs{face.glyphs[static_cast<std::size_t>(character)]};
        if (next < kCount)
            glyphs.append(face.glyphs[static_cast<std::size_t>(next)]);
        // Laying out the pair and taking the first advance brings in the kerning between them.
        // Fractional, negative or very large advances are refused, which also keeps the value
        // within 16 bits.
        const qreal x = face.raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances).value(0).x();
        advance = Whole(x) && x >= 0 && x < 1000 ? static_cast<std::int16_t>(x) : kNotWhole;
    }
    return advance;
}

// The glyph drawn alone as the canvas draws a text, its pen a phase of logical pixels
// past a whole device pixel, far from the image's edges.
QImage GlyphComposer::GlyphAlone(const Face& face, int character, int phase, QRgb background, QRgb pen) const
{
    // Twice the height, rounded up to a multiple of the unit so that the margin ends on a whole
    // device pixel. A height of 15 and a unit of 4 give 32, which is 40 device pixels at a ratio
    // of 1.25, and a side of 120.
    const int margin = face.unit * ((2 * face.height + face.unit - 1) / face.unit);
    const int side = static_cast<int>(3 * margin * face.ratio);
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(face.ratio);
    image.setDotsPerMeterX(face.dotsPerMeterX);
    image.setDotsPerMeterY(face.dotsPerMeterY);
    image.fill(background);
    QTextLayout layout(QString(QChar(static_cast<char16_t>(kFirst + character))), face.font);
    LayOutOneLine(layout);
    QPainter painter(&image);
    PrepareTextPainter(painter, face.font);
    painter.setPen(QColor(pen));
    layout.draw(&painter, QPointF(margin + phase, margin));
    return image;
}

const GlyphComposer::Stamp& GlyphComposer::StampOf(const Face& face, Stamps& stamps, int character, int phase,
                                                   QRgb colour) const
{
    Stamp& stamp = stamps[static_cast<std::size_t>(character) * kMaxUnit + static_cast<std::size_t>(phase)];
    if (stamp.made)
        return stamp;
    // Set before the work, so a glyph that fails below stays unusable instead of being drawn again
    // for each text.
    stamp.made = true;
    // Black on white shows every pixel the glyph's coverage touches, however faint.
    const QImage coverage = GlyphAlone(face, character, phase, qRgb(255, 255, 255), qRgb(0, 0, 0));
    // The second drawing holds the final colours, blended over the cell's background. It cannot
    // show coverage itself, as a faint edge may round to the background colour.
    const QImage painted = GlyphAlone(face, character, phase, LightGrey(), colour);
    const int side = coverage.width();
    // The bounds start inside out: a blank glyph leaves right below left and still passes the edge
    // test.
    int left = side;
    int right = -1;
    int top = side;
    int bottom = -1;
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            if (row[x] != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A glyph reaching the image's edge may have lost pixels there.
    if (left == 0 || top == 0 || right == side - 1 || bottom == side - 1)
        return stamp;
    stamp.usable = true;
    if (right < left)
        return stamp; // a space
    // The margin in device pixels, as the side is three margins. Offsets are taken from there and
    // not from the pen, so they already include the phase.
    const int origin = side / 3;
    stamp.left = left - origin;
    stamp.top = top - origin;
    stamp.width = right - left + 1;
    stamp.height = bottom - top + 1;
    stamp.pixels.reserve(static_cast<std::size_t>(stamp.width) * static_cast<std::size_t>(stamp.height));
    stamp.covered.reserve(stamp.pixels.capacity());
    for (int y = top; y <= bottom; ++y) {
        const auto* covers = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        const auto* pixels = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        for (int x = left; x <= right; ++x) {
            stamp.covered.push_back(covers[x] != qRgb(255, 255, 255) ? 1 : 0);
            stamp.pixels.push_back(pixels[x]);
        }
    }
    return stamp;
}

// Gives one position more than there are characters, the last being the total advance, or nothing
// when the text cannot be placed. The verdict of SetChecked is not consulted here.
std::vector<int> GlyphComposer::PenPositions(int rendering, const TextCellCache::Rendering& how, std::string_view text)
{
    Face& face = FaceOf(rendering, how);
    QVarLengthArray<int, 64> pens;
    if (!face.usable || text.empty() || !Pens(face, text, pens))
        return {};
    return {pens.begin(), pens.end()};
}

// The pen position of every glyph, in logical pixels from the cell's left, and the advance.
bool GlyphComposer::Pens(Face& face, std::string_view text, QVarLengthArray<int, 64>& pens)
{
    int pen = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        const int character = byte - kFirst;
        if (character < 0 || character >= kCount)
            return false;
        int next = kCount;
        if (index + 1 < text.size()) {
            const auto following = static_cast<unsigned char>(text[index + 1]);
            // Fonts may join these pairs into one ligature glyph, which separate stamps would not
            // reproduce.
            if (byte == 'f' && (following == 'f' || following == 'i' || following == 'l'))
                return false;
            next = following - kFirst;
            if (next < 0 || next >= kCount)
                return false;
        }
        const int advance = Advance(face, character, next);
        if (advance < 0)
            return false;
        pens.append(pen);
        pen += advance;
    }
    pens.append(pen);
    return true;
}

QImage GlyphComposer::Compose(int rendering, const TextCellCache::Rendering& how, std::string_view text, QRgb colour)
{
    Face& face = FaceOf(rendering, how);
    if (!face.usable || face.check == Check::Off || text.empty())
        return {};
    QVarLengthArray<int, 64> pens;
    if (!Pens(face, text, pens))
        return {};
    // The cell must end on whole device pixels: at a ratio of 1.5 an advance of 8 gives 12, while
    // 7 gives 10.5 and is declined.
    const qreal width = pens.back() * face.ratio;
    const qreal height = face.height * face.ratio;
    if (!Whole(width) || !Whole(height))
        return {};
    const int cellWidth = static_cast<int>(width);
    const int cellHeight = static_cast<int>(height);
    QImage cell(cellWidth, cellHeight, QImage::Format_RGB32);
    cell.setDevicePixelRatio(face.ratio);
    cell.setDotsPerMeterX(face.dotsPerMeterX);
    cell.setDotsPerMeterY(face.dotsPerMeterY);
    cell.fill(LightGrey());
    if (cellWidth == 0 || cellHeight == 0)
        return cell;
    // Stamp pixels are already blended with the text colour, so each colour needs its own set.
    Stamps& stamps = m_stamps[{rendering, colour}];
    if (stamps.empty())
        stamps.resize(static_cast<std::size_t>(kCount) * kMaxUnit);
    // Which device pixels a glyph has given: a second glyph there declines the text.
    QVarLengthArray<std::uint8_t, 4096> given(static_cast<qsizetype>(cellWidth) * cellHeight);
    // QVarLengthArray leaves plain numbers uninitialised, and the overlap test relies on zeros.
    std::memset(given.data(), 0, static_cast<std::size_t>(given.size()));
    auto* const bits = reinterpret_cast<QRgb*>(cell.bits());
    const qsizetype stride = cell.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (std::size_t index = 0; index < text.size(); ++index) {
        const int character = static_cast<unsigned char>(text[index]) - kFirst;
        const int glyphPen = pens[static_cast<qsizetype>(index)];
        const Stamp& stamp = StampOf(face, stamps, character, glyphPen % face.unit, colour);
        if (!stamp.usable)
            return {};
        // The pen splits into whole units and a phase. With a unit of 2 spanning 3 device pixels,
        // pen 7 is three units, so 9 device pixels, and phase 1, which chose the stamp.
        const int originX = glyphPen / face.unit * face.unitDevice + stamp.left;
        // The ranges cut off what overhangs the cell. A stamp 5 wide at originX 17 in a cell 20
        // wide copies columns 0 to 2.
        const int firstRow = std::max(0, -stamp.top);
        const int lastRow = std::min(stamp.height, cellHeight - stamp.top);
        const int firstColumn = std::max(0, -originX);
        const int lastColumn = std::min(stamp.width, cellWidth - originX);
        for (int row = firstRow; row < lastRow; ++row) {
            const int y = stamp.top + row;
            const std::size_t from = static_cast<std::size_t>(row) * static_cast<std::size_t>(stamp.width);
            for (int column = firstColumn; column < lastColumn; ++column) {
                if (stamp.covered[from + static_cast<std::size_t>(column)] == 0)
                    continue;
                const int x = originX + column;
                std::uint8_t& taken = given[static_cast<qsizetype>(y) * cellWidth + x];
                // Both stamps were blended over the plain background, so neither holds the right
                // colour where two glyphs meet.
                if (taken != 0)
                    return {};
                taken = 1;
                bits[y * stride + x] = stamp.pixels[from + static_cast<std::size_t>(column)];
            }
        }
    }
    return cell;
}
