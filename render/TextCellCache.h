#pragma once

#include "windowing/Canvas.h"

#include <QByteArray>
#include <QCache>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text cells rendered once and copied after that. A canvas draws every text opaque on
// light grey inside its cell (advance x font height) and clipped to it, so a cell's pixels
// depend only on the text, its colour and how it is rendered: the font and the target
// image (pixel format, device pixel ratio, resolution). A canvas names its rendering once,
// as a small number, so finding a cell hashes only the text's bytes and two numbers. The
// cache is bounded by the bytes of its images; the least recently used cells go first.
//
// A row of texts drawn together (DrawTexts) is kept the same way, as the device pixels
// of its whole area drawn on light grey, found by the exact list of its texts, places and
// colours; the rows have a limit of their own.
//
// One cache serves every canvas of the program. It is not thread-safe: the program paints
// on the GUI thread only, and the cache must be used from that thread alone.
class TextCellCache {
public:
    struct Rendering {
        QFont font;
        qreal devicePixelRatio = 1.0;
        QImage::Format format = QImage::Format_RGB32;
        int dotsPerMeterX = 0;
        int dotsPerMeterY = 0;

        friend bool operator==(const Rendering&, const Rendering&) = default;
    };

    struct Key {
        QByteArray text;
        QRgb colour = 0;
        int rendering = 0;

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct RowKey {
        QByteArray texts; // x, y, colour and characters of each text, in order
        int rendering = 0;

        friend bool operator==(const RowKey&, const RowKey&) = default;
    };

    // A text's cell, and the part of it that holds ink: the smallest rectangle of its device
    // pixels outside which every pixel is the ground it was drawn on (empty for blanks).
    // Where the cell lands on that same ground, copying the ink alone gives the same pixels.
    // The ink is found when first asked for, so a cell drawn only once never scans for it.
    struct Cell {
        Cell(QImage image, QRgb groundColour)
            : pixels(std::move(image))
            , ground(groundColour)
            , whole(pixels.rect())
        {
        }

        QImage pixels;
        QRgb ground = 0;
        QRect whole; // the cell's device pixels

        const QRect& Ink() const
        {
            if (!ink)
                FindInk();
            return *ink;
        }
        // Whether the ink leaves out enough of the cell (1024 device pixels, or all of it) to
        // pay for making sure that the ground is there: most texts are nearly all ink.
        bool InkAlonePays() const
        {
            if (!ink)
                FindInk();
            return inkAlonePays;
        }

    private:
        void FindInk() const;

        mutable std::optional<QRect> ink;
        mutable bool inkAlonePays = false;
    };

    // A row's area in logical pixels and its device pixels there.
    struct Row {
        QRect area;
        QImage pixels;
    };

    static constexpr qsizetype kLimitBytes = 8 * 1024 * 1024;
    static constexpr qsizetype kRowLimitBytes = 4 * 1024 * 1024;

    // The cache every canvas shares.
    static TextCellCache& Shared();

    // The number that names the rendering, the same for equal renderings.
    int RenderingNumber(const Rendering& rendering);

    // The cell, or null; a found cell counts as recently used, except when a short text is
    // found again in the small table in front of the hash. The text is only read.
    const Cell* Find(std::string_view text, QRgb colour, int rendering);
    // Keeps the cell, drawn on the ground colour, and returns it, or null when it alone is
    // larger than the limit. The pointer stays valid until the next Insert or Clear.
    const Cell* Insert(std::string_view text, QRgb colour, int rendering, QImage cell, QRgb ground);
    // The device pixels of the image that are not the ground: their bounding rectangle.
    static QRect InkOf(const QImage& image, QRgb ground);
    // The row of exactly these texts, or null; found counts as recently used.
    const Row* FindRow(std::span<const PlacedText> texts, int rendering);
    // Keeps the row, as Insert keeps a cell.
    const Row* InsertRow(std::span<const PlacedText> texts, int rendering, Row row);
    // Empties the cells and the rows.
    void Clear();

    qsizetype Bytes() const;
    qsizetype Cells() const;
    qsizetype Rows() const;

private:
    // The key's bytes for these texts, in m_rowText (kept, so a look-up allocates nothing).
    const std::string& RowText(std::span<const PlacedText> texts);

    // Texts of up to 8 characters (the labels, digits and short words of a chart) found
    // before are looked up here first: a slot names its text packed into a number. A slot
    // of an older generation is empty; each Insert and Clear starts a new one, so a
    // pointer here is always a kept cell.
    static constexpr std::size_t kFrontSlots = 256;
    struct FrontSlot {
        std::uint64_t text = 0;
        QRgb colour = 0;
        int rendering = 0;
        std::uint32_t length = 0;
        std::uint32_t generation = 0;
        const Cell* cell = nullptr;
    };
    static std::size_t FrontIndex(std::uint64_t text, QRgb colour, int rendering);
    void NewGeneration();

    std::array<FrontSlot, kFrontSlots> m_front{};
    std::uint32_t m_generation = 1;
    std::vector<Rendering> m_renderings;
    QCache<Key, Cell> m_cells{kLimitBytes};
    QCache<RowKey, Row> m_rows{kRowLimitBytes};
    std::string m_rowText;
};

size_t qHash(const TextCellCache::Key& key, size_t seed = 0);
size_t qHash(const TextCellCache::RowKey& key, size_t seed = 0);
