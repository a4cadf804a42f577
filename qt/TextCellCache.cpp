#include "qt/TextCellCache.h"

#include <QHashFunctions>

#include <algorithm>

TextCellCache& TextCellCache::Shared()
{
    static TextCellCache cache;
    return cache;
}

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
    const qsizetype bytes = cell.sizeInBytes();
    if (!m_cells.insert(key, new QImage(std::move(cell)), bytes))
        return nullptr;
    return m_cells.object(key);
}

void TextCellCache::Clear()
{
    m_cells.clear();
}

qsizetype TextCellCache::Bytes() const
{
    return m_cells.totalCost();
}

qsizetype TextCellCache::Cells() const
{
    return m_cells.size();
}

size_t qHash(const TextCellCache::Key& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.colour, key.rendering);
}
