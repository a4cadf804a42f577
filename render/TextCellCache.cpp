/*
 * Keeps rendered text cells and rows in two caches limited by image bytes and hands out pointers
 * into them. A caller first gets a rendering number, then passes it to each look-up and insert.
 * Find tries a small direct-mapped table for texts of at most eight bytes, falls back to the hash,
 * and fills the table from what the hash finds. Insert and Clear start a new generation before
 * they change the cells, so the table cannot return a cell that has been deleted. Rows go only
 * through their hash, under a key built in one shared buffer.
 */
#include "render/TextCellCache.h"

#include <QHashFunctions>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstring>

TextCellCache& TextCellCache::Shared()
{
    static TextCellCache cache;
    return cache;
}

// The number is the rendering's index in a list that only grows, so it stays valid for as long as
// the cache exists. The search is linear, which suits one call per canvas rather than one per
// text.
int TextCellCache::RenderingNumber(const Rendering& rendering)
{
    const auto found = std::find(m_renderings.begin(), m_renderings.end(), rendering);
    if (found != m_renderings.end())
        return static_cast<int>(found - m_renderings.begin());
    m_renderings.push_back(rendering);
    return static_cast<int>(m_renderings.size() - 1);
}

std::size_t TextCellCache::FrontIndex(std::uint64_t text, QRgb colour, int rendering)
{
    std::uint64_t mixed = text ^ (static_cast<std::uint64_t>(colour) << 24) ^ static_cast<std::uint64_t>(rendering);
    mixed *= 0x9E3779B97F4A7C15ULL;
    // The multiplication carries the differences into the top bits, so the top eight are used,
    // giving 0 to 255. A table of more than 256 slots would need more bits here.
    return static_cast<std::size_t>(mixed >> 56) % kFrontSlots;
}

void TextCellCache::NewGeneration()
{
    // Generation 0 marks slots that were never filled. When the counter wraps, old stamps could
    // match again, so the slots are wiped and counting restarts at 1.
    if (++m_generation == 0) {
        m_front.fill({});
        m_generation = 1;
    }
}

const TextCellCache::Cell* TextCellCache::Find(std::string_view text, QRgb colour, int rendering)
{
    const bool isShort = text.size() <= sizeof(std::uint64_t);
    std::uint64_t packed = 0;
    FrontSlot* slot = nullptr;
    if (isShort) {
        // The first character goes into the lowest byte: "12" packs to 0x3231. The unsigned char
        // step stops bytes above 127 from spreading ones over the higher bytes. A trailing zero
        // byte packs like no byte at all, which is why the slot also compares the length.
        for (std::size_t at = 0; at < text.size(); ++at)
            packed |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[at])) << (8 * at);
        slot = &m_front[FrontIndex(packed, colour, rendering)];
        if (slot->generation == m_generation && slot->text == packed && slot->length == text.size()
            && slot->colour == colour && slot->rendering == rendering)
            return slot->cell;
    }
    // This key borrows the caller's bytes and lives only for the look-up. Insert makes its own
    // copy, since its key stays in the cache.
    const Key key{QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), colour, rendering};
    const Cell* cell = m_cells.object(key);
    if (cell != nullptr && slot != nullptr) {
        *slot = {packed, colour, rendering, static_cast<std::uint32_t>(text.size()), m_generation, cell};
    }
    return cell;
}

const TextCellCache::Cell* TextCellCache::Insert(std::string_view text, QRgb colour, int rendering, QImage cell,
                                                 QRgb ground)
{
    NewGeneration(); // the insert may push cells out
    Key key{QByteArray(text.data(), static_cast<qsizetype>(text.size())), colour, rendering};
    const qsizetype bytes = cell.sizeInBytes();
    // QCache owns the new cell from here on, and deletes it at once when its cost is above the
    // limit.
    if (!m_cells.insert(key, new Cell(std::move(cell), ground), bytes))
        return nullptr;
    return m_cells.object(key);
}

// The first and last rows with ink are found by comparing whole rows with a row of
// ground; in the rows between, only the pixels outside the ink found so far are looked
// at, from either end.
QRect TextCellCache::InkOf(const QImage& image, QRgb ground)
{
    if (image.depth() != 32)
        return image.rect();
    const int width = image.width();
    const int height = image.height();
    QVarLengthArray<QRgb, 1024> groundRow(width);
    std::fill(groundRow.begin(), groundRow.end(), ground);
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    const auto row = [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    int top = 0;
    while (top < height && std::memcmp(row(top), groundRow.data(), rowBytes) == 0)
        ++top;
    // Returning here also guarantees that the upward search below meets a row with ink, so it
    // needs no bound.
    if (top == height)
        return {};
    int bottom = height - 1;
    while (std::memcmp(row(bottom), groundRow.data(), rowBytes) == 0)
        --bottom;
    // These starting values make the first row scan fully. If it has ink from 3 to 5, the next row
    // looks only at 0 to 2 and from the right edge down to 6.
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* pixels = row(y);
        for (int x = 0; x < left; ++x) {
            if (pixels[x] != ground) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (pixels[x] != ground) {
                right = x;
                break;
            }
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TextCellCache::Cell::FindInk() const
{
    static constexpr qsizetype kLeftOutPixels = 1024;
    ink = InkOf(pixels, ground);
    const qsizetype inked = static_cast<qsizetype>(ink->width()) * ink->height();
    const qsizetype all = static_cast<qsizetype>(whole.width()) * whole.height();
    // A 40 x 30 cell with 10 x 10 of ink leaves out 1100 pixels and pays; with 20 x 20 of ink it
    // leaves out 800 and does not.
    inkAlonePays = inked == 0 ? all > 0 : all - inked >= kLeftOutPixels;
}

const std::string& TextCellCache::RowText(std::span<const PlacedText> texts)
{
    m_rowText.clear();
    for (const PlacedText& placed : texts) {
        // Fixed-size fields with the length, then the characters: two different lists
        // never give the same bytes.
        const std::int32_t numbers[] = {placed.x, placed.y, static_cast<std::int32_t>(placed.colour),
                                        static_cast<std::int32_t>(placed.text.size())};
        m_rowText.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
        m_rowText.append(placed.text);
    }
    return m_rowText;
}

const TextCellCache::Row* TextCellCache::FindRow(std::span<const PlacedText> texts, int rendering)
{
    const std::string& text = RowText(texts);
    const RowKey key{QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), rendering};
    return m_rows.object(key);
}

const TextCellCache::Row* TextCellCache::InsertRow(std::span<const PlacedText> texts, int rendering, Row row)
{
    // The buffer is overwritten by the next row look-up, so the kept key needs its own copy of the
    // bytes.
    const std::string& text = RowText(texts);
    RowKey key{QByteArray(text.data(), static_cast<qsizetype>(text.size())), rendering};
    const qsizetype bytes = row.pixels.sizeInBytes();
    if (!m_rows.insert(key, new Row(std::move(row)), bytes))
        return nullptr;
    return m_rows.object(key);
}

// The rendering numbers are kept, so canvases that already hold one can go on using it.
void TextCellCache::Clear()
{
    NewGeneration();
    m_cells.clear();
    m_rows.clear();
}

qsizetype TextCellCache::Bytes() const
{
    return m_cells.totalCost();
}

qsizetype TextCellCache::Cells() const
{
    return m_cells.size();
}

qsizetype TextCellCache::Rows() const
{
    return m_rows.size();
}

size_t qHash(const TextCellCache::Key& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.colour, key.rendering);
}

size_t qHash(const TextCellCache::RowKey& key, size_t seed)
{
    return qHashMulti(seed, key.texts, key.rendering);
}
