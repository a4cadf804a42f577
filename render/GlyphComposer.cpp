/*
 * Builds the image of a text by copying pixels of glyphs that Qt has drawn once, and gives a null
 * image for a text it cannot build that way. Compose fetches the rendering's Face, has Pens turn
 * the text into pen positions, picks a single or a pair stamp for each step and copies the stamps'
 * runs into a light grey cell. A stamp starts as a coverage, found by drawing black on white and
 * kept for every colour, and gets its pixels from a second drawing in the wanted colour. Faces,
 * advances, coverages and stamps are filled on first use and reused by later calls.
 */
#include "render/GlyphComposer.h"

#include "render/QtCanvas.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

void PrepareTextPainter(QPainter& painter, const QFont& font)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
}

void LayOutOneLine(QTextLayout& layout)
{
    // The cache keeps the shaped glyphs, as a layout is drawn again for other phases and colours.
    // The line gets no width, so nothing wraps and it takes the whole text.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

namespace {

bool Whole(qreal value)
{
    // The comparison is exact: 4 x 1.25 gives 5 and passes, 2 x 1.25 gives 2.5 and does not.
    return value == std::floor(value);
}

QRgb LightGrey()
{
    // Glyph edges are blended with what lies under them, so the cell's fill and the ground of the
    // coloured stamps must be this same value, or the edges would not fit the cell.
    return QtCanvas::ToQColor(Colour::LightGrey).rgb();
}

} // namespace

GlyphComposer& GlyphComposer::Shared()
{
    static GlyphComposer composer;
    return composer;
}

void GlyphComposer::Clear()
{
    // Only what was drawn goes, along with the meeting answers derived from it, which return to
    // unknown. Fonts, advances and checks stay, so a face needs no new preparation.
    m_stamps.clear();
    for (Face& face : m_faces) {
        face.layouts.clear();
        face.coverages.clear();
        std::fill(face.meeting.begin(), face.meeting.end(), -1);
    }
}

GlyphComposer::Check GlyphComposer::Checked(int rendering) const
{
    const auto index = static_cast<std::size_t>(rendering);
    // A rendering not met yet has no face and counts as unchecked.
    return index < m_faces.size() ? m_faces[index].check : Check::Unchecked;
}

void GlyphComposer::SetChecked(int rendering, bool exact)
{
    const auto index = static_cast<std::size_t>(rendering);
    // The verdict may come before the rendering's first text; the faces added here are still
    // unprepared.
    if (index >= m_faces.size())
        m_faces.resize(index + 1);
    m_faces[index].check = exact ? Check::Exact : Check::Off;
}

GlyphComposer::Face& GlyphComposer::FaceOf(int rendering, const TextCellCache::Rendering& how)
{
    const auto index = static_cast<std::size_t>(rendering);
    // Growing the vector can move the faces, so a Face reference must not be kept across a call
    // with a new rendering number.
    if (index >= m_faces.size())
        m_faces.resize(index + 1);
    Face& face = m_faces[index];
    // The advances table is filled below even when the face turns out unusable, so a filled table
    // means the preparation was done and its result stands. A face switched off is left
    // unprepared.
    if (!face.advances.empty() || face.check == Check::Off)
        return face;
    face.advances.assign(static_cast<std::size_t>(kCount) * (kCount + 1), kUnknown);
    face.font = how.font;
    face.ratio = how.devicePixelRatio;
    face.dotsPerMeterX = how.dotsPerMeterX;
    face.dotsPerMeterY = how.dotsPerMeterY;
    face.height = QFontMetrics(how.font).height();
    face.unit = 0;
    // Finds the smallest number of logical pixels that spans whole device pixels. At a ratio of
    // 1.5 that is 2 (3 device pixels), at 1.25 it is 4 (5 device pixels), and at 1.1 none up to 4
    // fits and the unit stays 0.
    for (int unit = 1; unit <= kMaxUnit && face.unit == 0; ++unit) {
        if (Whole(unit * face.ratio))
            face.unit = unit;
    }
    if (face.unit == 0 || how.format != QImage::Format_RGB32 || face.ratio < 1.0)
        return face;
    face.unitDevice = static_cast<int>(face.unit * face.ratio);
    face.meeting.assign(static_cast<std::size_t>(kCount) * kCount * static_cast<std::size_t>(face.unit), -1);
    face.raw = QRawFont::fromFont(how.font);
    if (!face.raw.isValid())
        return face;
    for (int character = 0; character < kCount; ++character) {
        const QChar qchar(static_cast<char16_t>(kFirst + character));
        quint32 glyph = 0;
        int count = 1;
        if (!face.raw.glyphIndexesForChars(&qchar, 1, &glyph, &count) || count != 1)
            return face;
        face.glyphs[static_cast<std::size_t>(character)] = glyph;
    }
    // Each return above leaves this false, which declines the rendering's texts from then on.
    face.usable = true;
    return face;
}

// The advance of a character followed by the next one (kCount: none), kerning included,
// or kNotWhole, asked of the font the first time.
std::int16_t GlyphComposer::LearnAdvance(Face& face, int character, int next)
{
    QList<quint32> glyphs{face.glyphs[static_cast<std::size_t>(character)]};
    if (next < kCount)
        glyphs.append(face.glyphs[static_cast<std::size_t>(next)]);
    // Kerning changes the advance of the first glyph of the two, so only that one is read.
    const qreal x = face.raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances).value(0).x();
    // The limit keeps the value well inside 16 bits. Whatever is refused is stored as a negative
    // mark too, so the font is not asked again.
    const std::int16_t advance = Whole(x) && x >= 0 && x < 1000 ? static_cast<std::int16_t>(x) : kNotWhole;
    // One row per character with an extra last column for no follower: 'A' (33) before 'V' (54) is
    // at 33 x 96 + 54 = 3222.
    face.advances[(static_cast<std::size_t>(character) * (kCount + 1)) + static_cast<std::size_t>(next)] = advance;
    return advance;
}

// One or two characters drawn as the canvas draws a text, the pen a phase of logical
// pixels past a whole device pixel, a margin from the edges of the square image.
QImage GlyphComposer::DrawnAlone(Face& face, const QString& characters, int phase, QRgb background, QRgb pen) const
{
    // The height rounded up to a multiple of the unit, so that the margin is whole in device
    // pixels. A height of 15 with a unit of 4 gives 16, which at 1.25 is 20 device pixels and a
    // side of 60.
    const int margin = face.unit * ((face.height + face.unit - 1) / face.unit);
    const int side = static_cast<int>(3 * margin * face.ratio);
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(face.ratio);
    image.setDotsPerMeterX(face.dotsPerMeterX);
    image.setDotsPerMeterY(face.dotsPerMeterY);
    image.fill(background);
    // The layout depends on neither phase nor colour, so one serves them all.
    std::shared_ptr<QTextLayout>& layout = face.layouts[characters];
    if (!layout) {
        layout = std::make_shared<QTextLayout>(characters, face.font);
        LayOutOneLine(*layout);
    }
    QPainter painter(&image);
    PrepareTextPainter(painter, face.font);
    painter.setPen(QColor(pen));
    // The pen's unit starts exactly one margin in, a third of the side, which is where Coverage
    // and MakeStamp take their origin.
    layout->draw(&painter, QPointF(margin + phase, margin));
    return image;
}

// Where the characters' coverage falls, the same in every colour: black on white shows
// every pixel it touches, however faint.
GlyphComposer::Stamp GlyphComposer::Coverage(Face& face, const QString& characters, int phase) const
{
    Stamp stamp;
    // Set before anything can fail, so an unusable result is remembered and not drawn again.
    stamp.made = true;
    const QImage drawn = DrawnAlone(face, characters, phase, qRgb(255, 255, 255), qRgb(0, 0, 0));
    const int side = drawn.height();
    // The bounds start inside out; if no pixel is touched, right stays below left.
    int left = side;
    int right = -1;
    int top = side;
    int bottom = -1;
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            if (row[x] != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Glyphs reaching the image's edge may have lost pixels there.
    if (left == 0 || top == 0 || right == side - 1 || bottom == side - 1)
        return stamp;
    stamp.usable = true;
    // Usable with no width and no runs: it adds nothing to a cell but does not decline the text.
    if (right < left)
        return stamp; // a space
    const int origin = side / 3;
    stamp.left = left - origin;
    stamp.top = top - origin;
    stamp.width = right - left + 1;
    stamp.height = bottom - top + 1;
    stamp.covered.reserve(static_cast<std::size_t>(stamp.width) * static_cast<std::size_t>(stamp.height));
    for (int y = top; y <= bottom; ++y) {
        const auto* covers = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = left; x <= right; ++x) {
            const bool covered = covers[x] != qRgb(255, 255, 255);
            // A run begins at a covered pixel with none before it in its row. The test for the
            // left column comes first because the last entry then belongs to the row above, or
            // does not exist yet. The entry count is the run's start in the pixels as well, which
            // have the same layout.
            if (covered && (x == left || stamp.covered.back() == 0))
                stamp.runs.push_back({y - top, x - left, 0, stamp.covered.size()});
            if (covered)
                ++stamp.runs.back().length;
            stamp.covered.push_back(covered ? 1 : 0);
        }
    }
    return stamp;
}

// The coverage's pixels in the colour, on light grey.
GlyphComposer::Stamp GlyphComposer::MakeStamp(Face& face, const QString& characters, int phase, QRgb colour) const
{
    // The phase digit ends the key. 'A' at phase 1 gives "A1" and the pair "A1" at phase 0 gives
    // "A10", so a single and a pair cannot share a key.
    Stamp& coverage = face.coverages[characters + QChar(static_cast<char16_t>('0' + phase))];
    if (!coverage.made)
        coverage = Coverage(face, characters, phase);
    Stamp stamp = coverage;
    // Nothing to colour, so the second drawing is spared.
    if (!stamp.usable || stamp.width == 0)
        return stamp;
    const QImage drawn = DrawnAlone(face, characters, phase, LightGrey(), colour);
    const int origin = drawn.height() / 3;
    stamp.pixels.reserve(stamp.covered.size());
    // The whole bounding box is taken, uncovered pixels included, so that a run's start index fits
    // here too.
    for (int y = stamp.top; y < stamp.top + stamp.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(origin + y));
        stamp.pixels.insert(stamp.pixels.end(), row + origin + stamp.left, row + origin + stamp.left + stamp.width);
    }
    return stamp;
}

const GlyphComposer::Stamp& GlyphComposer::SingleStamp(Face& face, Stamps& stamps, int character, int phase,
                                                       QRgb colour) const
{
    // With a unit of 4, 'A' (33) at phase 2 is entry 33 x 4 + 2 = 134. Compose sizes the table
    // before the first call, and it must not grow while Compose holds pointers into it.
    Stamp& stamp = stamps.single[(static_cast<std::size_t>(character) * static_cast<std::size_t>(face.unit))
                                 + static_cast<std::size_t>(phase)];
    if (!stamp.made)
        stamp = MakeStamp(face, QString(QChar(static_cast<char16_t>(kFirst + character))), phase, colour);
    return stamp;
}

// Whether the coverages of two neighbours meet, the first at a pen phase, the second an
// advance after it.
bool GlyphComposer::Meet(Face& face, Stamps& stamps, int first, int second, int phase, int advance, QRgb colour) const
{
    // Kept per face and not per colour, as coverage is the same in every colour. The advance is
    // not in the index because the two characters settle it.
    std::int8_t& meet = face.meeting[((static_cast<std::size_t>(first) * kCount + static_cast<std::size_t>(second))
                                      * static_cast<std::size_t>(face.unit))
                                     + static_cast<std::size_t>(phase)];
    if (meet >= 0)
        return meet != 0;
    const Stamp& one = SingleStamp(face, stamps, first, phase, colour);
    const Stamp& other = SingleStamp(face, stamps, second, (phase + advance) % face.unit, colour);
    // Device columns from the first stamp's left edge to the second's. With a unit of 4 spanning 5
    // device pixels, phase 3 and advance 10 make 13: three units, so 15 device pixels, and phase 1
    // for the second glyph.
    const int shift = (phase + advance) / face.unit * face.unitDevice + other.left - one.left;
    meet = 0;
    // Only the rectangle both stamps share needs looking at; a stamp without width leaves it
    // empty.
    for (int y = std::max(one.top, other.top); y < std::min(one.top + one.height, other.top + other.height); ++y) {
        for (int x = std::max(0, shift); x < std::min(one.width, shift + other.width); ++x) {
            const int mine = ((y - one.top) * one.width) + x;
            const int theirs = ((y - other.top) * other.width) + x - shift;
            if (one.covered[static_cast<std::size_t>(mine)] != 0
                && other.covered[static_cast<std::size_t>(theirs)] != 0)
                meet = 1;
        }
    }
    return meet != 0;
}

const GlyphComposer::Stamp& GlyphComposer::PairStamp(Face& face, Stamps& stamps, int first, int second, int phase,
                                                     QRgb colour) const
{
    // Phases stay below kMaxUnit, so each pair and phase has its own key. References into the map
    // survive later insertions, which Compose relies on.
    Stamp& stamp = stamps.pairs[(first * kCount + second) * kMaxUnit + phase];
    if (!stamp.made) {
        QString characters;
        characters.append(QChar(static_cast<char16_t>(kFirst + first)));
        characters.append(QChar(static_cast<char16_t>(kFirst + second)));
        stamp = MakeStamp(face, characters, phase, colour);
    }
    return stamp;
}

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
            // The font may draw these two as one ligature glyph, which separate stamps cannot
            // reproduce.
            if (byte == 'f' && (following == 'f' || following == 'i' || following == 'l'))
                return false;
            next = following - kFirst;
            if (next < 0 || next >= kCount)
                return false;
        }
        int advance =
            face.advances[(static_cast<std::size_t>(character) * (kCount + 1)) + static_cast<std::size_t>(next)];
        if (advance == kUnknown)
            advance = LearnAdvance(face, character, next);
        // Of the two negative marks only kNotWhole can be left here, since an unknown advance was
        // just learnt.
        if (advance < 0)
            return false;
        pens.append(pen);
        pen += advance;
    }
    // The end of the text makes one entry more than there are characters, so Compose can read the
    // pen after the last glyph.
    pens.append(pen);
    return true;
}

QImage GlyphComposer::Compose(int rendering, const TextCellCache::Rendering& how, std::string_view text, QRgb colour)
{
    Face& face = FaceOf(rendering, how);
    // An unchecked rendering is still composed, as the check itself needs a cell to compare.
    if (!face.usable || face.check == Check::Off || text.empty())
        return {};
    QVarLengthArray<int, 64> pens;
    if (!Pens(face, text, pens))
        return {};
    // A cell must fill whole device pixels: an advance of 7 at a ratio of 1.25 would be 8.75 wide
    // and is declined.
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
    // A QImage without width or height is null, so this too reads as declined.
    if (cellWidth == 0 || cellHeight == 0)
        return cell;
    // No other entry is added to the hash during this call, so the reference and the stamp
    // pointers taken from it stay good.
    Stamps& stamps = m_stamps[{rendering, colour}];
    if (stamps.single.empty())
        stamps.single.resize(static_cast<std::size_t>(kCount) * static_cast<std::size_t>(face.unit));
    // The stamps in turn, each a glyph or two neighbours whose coverages meet.
    struct Placed {
        const Stamp* stamp;
        int x;
        bool pair;
    };
    QVarLengthArray<Placed, 64> placed;
    // Neighbouring glyphs drawn alone do not meet; any other two stamps are apart unless
    // their columns overlap.
    bool apart = true;
    // The furthest right edge of all stamps before the last one; the last is compared separately
    // because Meet may already have settled it.
    int rightBeforeLast = std::numeric_limits<int>::min();
    for (std::size_t index = 0; index < text.size(); ++index) {
        const int character = static_cast<unsigned char>(text[index]) - kFirst;
        const int pen = pens[static_cast<qsizetype>(index)];
        const int phase = pen % face.unit;
        const Stamp* stamp = nullptr;
        bool pair = false;
        if (index + 1 < text.size()) {
            const int next = static_cast<unsigned char>(text[index + 1]) - kFirst;
            const int advance = pens[static_cast<qsizetype>(index) + 1] - pen;
            if (Meet(face, stamps, character, next, phase, advance, colour)) {
                stamp = &PairStamp(face, stamps, character, next, phase, colour);
                pair = true;
                // The pair's second glyph is drawn with it, so the loop passes over it.
                ++index;
            }
        }
        if (stamp == nullptr)
            stamp = &SingleStamp(face, stamps, character, phase, colour);
        // One stamp with lost pixels declines the whole text.
        if (!stamp->usable)
            return {};
        // Whole units turn into device pixels here, and the phase is already drawn into the stamp.
        // Pen 13 with a unit of 4 spanning 5 gives 15, plus the stamp's own left offset.
        const Placed here{stamp, pen / face.unit * face.unitDevice + stamp->left, pair};
        if (!placed.empty()) {
            const Placed& last = placed.back();
            // Meet compared single glyphs only, so a pair beside its neighbour goes by columns. In
            // "AVA" with A and V meeting, the last A was not tested against the V. Overlapping
            // columns do not decline the text yet; they only turn on the pixel check below.
            if (here.x < rightBeforeLast || ((pair || last.pair) && here.x < last.x + last.stamp->width))
                apart = false;
            rightBeforeLast = std::max(rightBeforeLast, last.x + last.stamp->width);
        }
        placed.append(here);
    }
    // Where stamps might meet, which device pixels one has given: a second one there
    // declines the text.
    QVarLengthArray<std::uint8_t, 4096> given(apart ? 0 : static_cast<qsizetype>(cellWidth) * cellHeight);
    // The array leaves its bytes unset when sized, and a stray nonzero one would decline a good
    // text.
    std::memset(given.data(), 0, static_cast<std::size_t>(given.size()));
    auto* const bits = reinterpret_cast<QRgb*>(cell.bits());
    // The row step in pixels, as rows may be padded.
    const qsizetype stride = cell.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (const Placed& stamp : placed) {
        for (const Stamp::Run& run : stamp.stamp->runs) {
            const int y = stamp.stamp->top + run.row;
            const int x = stamp.x + run.column;
            // Glyphs may overhang the cell, so each run is clipped to it. A run of 3 at column -1
            // writes columns 0 and 1 and reads from its second pixel.
            const int begin = std::max(x, 0);
            const int end = std::min(x + run.length, cellWidth);
            if (y < 0 || y >= cellHeight || begin >= end)
                continue;
            // Runs are a few pixels long: plain loops beat library calls here.
            QRgb* const to = bits + y * stride + begin;
            const QRgb* const from = stamp.stamp->pixels.data() + run.from + static_cast<std::size_t>(begin - x);
            if (apart) {
                for (int column = 0; column < end - begin; ++column)
                    to[column] = from[column];
                continue;
            }
            std::uint8_t* const taken = given.data() + static_cast<qsizetype>(y) * cellWidth + begin;
            for (int column = 0; column < end - begin; ++column) {
                // Qt would blend the second glyph over the first here, which copying cannot do;
                // the half-filled cell is dropped.
                if (taken[column] != 0)
                    return {};
                taken[column] = 1;
                to[column] = from[column];
            }
        }
    }
    return cell;
}
