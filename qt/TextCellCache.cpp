#include "qt/TextCellCache.h"

#include <QHashFunctions>

TextCellCache& TextCellCache::Shared()
{
    static TextCellCache cache;
    return cache;
}

const QImage* TextCellCache::Find(const Key& key)
{
    return m_cells.object(key);
}

const QImage* TextCellCache::Insert(const Key& key, QImage cell)
{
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
    return qHashMulti(seed, key.text, key.colour, key.font, key.devicePixelRatio, static_cast<int>(key.format),
                      key.dotsPerMeterX, key.dotsPerMeterY);
}
