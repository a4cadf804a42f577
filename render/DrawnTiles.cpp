#include "render/DrawnTiles.h"

#include <algorithm>

namespace {

// The tiles an area reaches into, inclusive, and the words of a row of tiles that hold
// them. Off the canvas counts as its nearest edge: at a fractional device pixel ratio a
// draw just beside the canvas may still round onto its edge pixels.
struct Span {
    int firstColumn, lastColumn, firstRow, lastRow, firstWord, lastWord;
};

Span SpanOf(const QRect& area, int tile)
{
    const int firstColumn = std::clamp(area.left(), 0, kCanvasWidth - 1) / tile;
    const int lastColumn = std::clamp(area.right(), 0, kCanvasWidth - 1) / tile;
    return {firstColumn,
            lastColumn,
            std::clamp(area.top(), 0, kCanvasHeight - 1) / tile,
            std::clamp(area.bottom(), 0, kCanvasHeight - 1) / tile,
            firstColumn / 64,
            lastColumn / 64};
}

// The bits of tile columns first..last in word number word.
std::uint64_t WordBits(int word, int first, int last)
{
    const int low = std::max(first - 64 * word, 0);
    const int high = std::min(last - 64 * word, 63);
    if (low > high)
        return 0;
    return (~std::uint64_t{0} >> (63 - high)) & (~std::uint64_t{0} << low);
}

} // namespace

void DrawnTiles::TakeInNoted()
{
    for (const QRect& area : m_noted) {
        if (area.isEmpty())
            continue;
        const Span span = SpanOf(area, kTile);
        for (int word = span.firstWord; word <= span.lastWord; ++word) {
            const std::uint64_t bits = WordBits(word, span.firstColumn, span.lastColumn);
            for (int row = span.firstRow; row <= span.lastRow; ++row)
                m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(word)] |= bits;
        }
    }
    m_noted.clear();
}

QRect DrawnTiles::NotedArea() const
{
    QRect area;
    for (const QRect& noted : m_noted)
        area |= noted;
    return area;
}

bool DrawnTiles::AnyTileMarked(const QRect& area) const
{
    if (area.isEmpty())
        return false;
    const Span span = SpanOf(area, kTile);
    for (int word = span.firstWord; word <= span.lastWord; ++word) {
        const std::uint64_t bits = WordBits(word, span.firstColumn, span.lastColumn);
        for (int row = span.firstRow; row <= span.lastRow; ++row) {
            if ((m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(word)] & bits) != 0)
                return true;
        }
    }
    return false;
}

void DrawnTiles::Unmark(const QRect& area)
{
    // A tile is clear only when the area covers all of it; one partly off the canvas
    // stays as it was.
    TakeInNoted();
    const int firstColumn = (std::max(area.left(), 0) + kTile - 1) / kTile;
    const int firstRow = (std::max(area.top(), 0) + kTile - 1) / kTile;
    const int lastColumn = std::min(area.right() + 1, kColumns * kTile) / kTile - 1;
    const int lastRow = std::min(area.bottom() + 1, kRows * kTile) / kTile - 1;
    if (lastColumn < firstColumn || lastRow < firstRow)
        return;
    for (int word = firstColumn / 64; word <= lastColumn / 64; ++word) {
        const std::uint64_t bits = WordBits(word, firstColumn, lastColumn);
        for (int row = firstRow; row <= lastRow; ++row)
            m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(word)] &= ~bits;
    }
}
