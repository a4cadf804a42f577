/*
 * Keeps rendered images of single texts and of whole rows in two separate caches, both keyed with
 * a small number that stands for the rendering. Callers get that number first, look up, and insert
 * what they painted on a miss. Lookups wrap existing bytes without copying, while inserts copy
 * them, because a stored key outlives the call.
 */
#include "qt/TextCellCache.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstdint>

TextCellCache& TextCellCache::Shared()
{
    static TextCellCache cache;
    return cache;
}

// The number is an index into a list that only grows: the first rendering gets 0, the next
// different one 1, and an equal one gets its old number back.
int TextCellCache::RenderingNumber(const Rendering& rendering)
{
    const auto found = std::find(m_renderings.begin(), m_renderings.end(), rendering);
    if (found != m_renderings.end())
        return static_cast<int>(found - m_renderings.begin());
    m_renderings.push_back(rendering);
    return static_cast<int>(m_renderings.size() - 1);
}

const QImage* TextCellCache::Find(std::string_view text, QRgb colour, int rendering)
{
    const Key key{QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), colour, rendering};
    return m_cells.object(key);
}

const QImage* TextCellCache::Insert(std::string_view text, QRgb colour, int rendering, QImage cell)
{
    Key key{QByteArray(text.data(), static_cast<qsizetype>(text.size())), colour, rendering};
    // Taken before the image is moved from, as it is the cost charged against the cache's limit.
    const qsizetype bytes = cell.sizeInBytes();
    // When the cost exceeds the whole limit, QCache deletes the image itself and returns false.
    if (!m_cells.insert(key, new QImage(std::move(cell)), bytes))
        return nullptr;
    return m_cells.object(key);
}

// The result refers to a shared buffer that the next call overwrites.
const std::string& TextCellCache::RowText(std::span<const PlacedText> texts)
{
    m_rowText.clear();
    for (const PlacedText& placed : texts) {
        // Fixed-size fields with the length, then the characters: two different lists
        // never give the same bytes.
        const std::int32_t numbers[] = {placed.x, placed.y, static_cast<std::int32_t>(placed.colour),
                                        static_cast<std::int32_t>(placed.text.size())};
        // The lengths keep "ab", "c" apart from "a", "bc". A text of 3 bytes adds 16 + 3 = 19.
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
    const std::string& text = RowText(texts);
    // A deep copy, since m_rowText is rewritten by the next row lookup.
    RowKey key{QByteArray(text.data(), static_cast<qsizetype>(text.size())), rendering};
    const qsizetype bytes = row.pixels.sizeInBytes();
    if (!m_rows.insert(key, new Row(std::move(row)), bytes))
        return nullptr;
    return m_rows.object(key);
}

// Pointers handed out earlier dangle after this, but rendering numbers stay valid because
// m_renderings is kept.
void TextCellCache::Clear()
{
    m_cells.clear();
    m_rows.clear();
}

qsizetype TextCellCache::Bytes() const
{
    // Rows are not included in this sum.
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
