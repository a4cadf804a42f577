#pragma once

#include <QCache>
#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>

// Text cells rendered once and copied after that. A canvas draws every text opaque on
// light grey inside its cell (advance x font height) and clipped to it, so a cell's pixels
// depend only on the text, its colour, the font and the target image (pixel format,
// device pixel ratio, resolution): that is the key. The cache is bounded by the bytes of
// its images; the least recently used cells go first.
//
// One cache serves every canvas of the program. It is not thread-safe: the program paints
// on the GUI thread only, and the cache must be used from that thread alone.
class TextCellCache {
public:
    struct Key {
        QString text;
        QRgb colour = 0;
        QFont font;
        qreal devicePixelRatio = 1.0;
        QImage::Format format = QImage::Format_RGB32;
        int dotsPerMeterX = 0;
        int dotsPerMeterY = 0;

        friend bool operator==(const Key&, const Key&) = default;
    };

    static constexpr qsizetype kLimitBytes = 8 * 1024 * 1024;

    // The cache every canvas shares.
    static TextCellCache& Shared();

    // The cell for the key, or null; a found cell counts as recently used.
    const QImage* Find(const Key& key);
    // Keeps the cell and returns it, or null when it alone is larger than the limit. The
    // pointer stays valid until the next Insert or Clear.
    const QImage* Insert(const Key& key, QImage cell);
    void Clear();

    qsizetype Bytes() const;
    qsizetype Cells() const;

private:
    QCache<Key, QImage> m_cells{kLimitBytes};
};

size_t qHash(const TextCellCache::Key& key, size_t seed = 0);
