#pragma once

#include "render/TextCellCache.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRgb>
#include <QTextLayout>
#include <QVarLengthArray>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// How every text of the canvas is painted: aliased shapes, anti-aliased glyphs.
void PrepareTextPainter(QPainter& painter, const QFont& font);
// A text laid out on one line, as the canvas draws it.
void LayOutOneLine(QTextLayout& layout);

// Text cells made from glyphs that Qt has rendered once, instead of laying out and
// painting every new text. Qt's raster engine paints a text as its glyphs one after the
// other, each blended from its own coverage at its pen position, and this font's advances
// are whole pixels with pairwise kerning. So where no two glyphs of a text cover the same
// device pixel, each pixel of the cell is either light grey or the one pixel its glyph
// gives when drawn alone at the same position and sub-pixel phase: the cell is those
// glyphs' pixels put together. Everything else is declined, and the caller paints the
// text with Qt: a byte outside printable ASCII, a ligature (f before f, i or l), a missing
// glyph or an advance off the whole pixels, two glyphs touching the same device pixel, an
// image other than RGB32, a ratio with no whole device pixel within four logical ones.
//
// A canvas checks the composition once per rendering against Qt's own cell of a probe
// text (Check / SetChecked); a rendering that fails composes nothing for the run, so a
// different Qt or FreeType cannot change a pixel. The glyphs are kept for the program's
// life, like the glyph cache of Qt's font engine, and on the GUI thread only.
class GlyphComposer {
public:
    enum class Check : std::uint8_t { Unchecked, Exact, Off };

    // Kerned pairs, overhanging and narrow glyphs, digits and the number signs.
    static constexpr std::string_view kProbe = "AVAT Fy 'Lotto 6/44' {-0.75%} 1234567890 Wj,";

    static GlyphComposer& Shared();

    // The cell of the text (its advance x the font's height, light grey under the glyphs,
    // clipped to it) as Qt would paint it, or a null image when the text is declined.
    QImage Compose(int rendering, const TextCellCache::Rendering& how, std::string_view text, QRgb colour);

    // The pen position of each glyph of the text and, last, its advance, in logical
    // pixels; empty when the text is declined.
    std::vector<int> PenPositions(int rendering, const TextCellCache::Rendering& how, std::string_view text);

    // Forgets the glyphs (not the checks), as at the program's start.
    void Clear();

    Check Checked(int rendering) const;
    void SetChecked(int rendering, bool exact);

private:
    static constexpr int kFirst = 32; // the printable ASCII characters
    static constexpr int kCount = 127 - kFirst;
    static constexpr int kMaxUnit = 4; // logical pixels to a whole number of device ones
    static constexpr std::int16_t kUnknown = -1;
    static constexpr std::int16_t kNotWhole = -2;

    // Glyphs drawn alone on light grey: the device pixels their coverage touches,
    // relative to the first one's pen position (rounded down to its unit) and the cell's top.
    struct Stamp {
        bool made = false;
        bool usable = false;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<QRgb> pixels; // width x height
        std::vector<std::uint8_t> covered;
        // The covered pixels of each row, as runs: row, first column, length, where in pixels.
        struct Run {
            int row = 0;
            int column = 0;
            int length = 0;
            std::size_t from = 0;
        };
        std::vector<Run> runs;
    };
    struct Face {
        bool usable = false;
        Check check = Check::Unchecked;
        QFont font;
        qreal ratio = 1.0;
        int dotsPerMeterX = 0;
        int dotsPerMeterY = 0;
        int height = 0;
        int unit = 1;       // logical pixels whose device width is whole
        int unitDevice = 1; // that width
        QRawFont raw;
        std::array<quint32, kCount> glyphs{};
        std::vector<std::int16_t> advances; // kCount x (kCount + 1): the next character, or none last
        // The one or two characters of a stamp laid out, and where their coverage falls at
        // a pen phase (after them), for every colour.
        QHash<QString, std::shared_ptr<QTextLayout>> layouts;
        QHash<QString, Stamp> coverages;
        // Whether two neighbours' coverages meet, the first at a pen phase: kCount x kCount
        // x unit, unknown (-1), no, yes.
        std::vector<std::int8_t> meeting;
    };
    // The glyphs of one rendering in one colour: each alone, at each pen phase, and the
    // two neighbours whose coverages meet, drawn together (Qt blends the second over the first).
    struct Stamps {
        std::vector<Stamp> single; // kCount x the unit's phases
        std::unordered_map<int, Stamp> pairs;
    };

    Face& FaceOf(int rendering, const TextCellCache::Rendering& how);
    static std::int16_t LearnAdvance(Face& face, int character, int next);
    // Fills pens as PenPositions does; false when the text is declined.
    bool Pens(Face& face, std::string_view text, QVarLengthArray<int, 64>& pens);
    const Stamp& SingleStamp(Face& face, Stamps& stamps, int character, int phase, QRgb colour) const;
    bool Meet(Face& face, Stamps& stamps, int first, int second, int phase, int advance, QRgb colour) const;
    const Stamp& PairStamp(Face& face, Stamps& stamps, int first, int second, int phase, QRgb colour) const;
    Stamp MakeStamp(Face& face, const QString& characters, int phase, QRgb colour) const;
    Stamp Coverage(Face& face, const QString& characters, int phase) const;
    QImage DrawnAlone(Face& face, const QString& characters, int phase, QRgb background, QRgb pen) const;

    std::vector<Face> m_faces; // by rendering number
    QHash<std::pair<int, QRgb>, Stamps> m_stamps;
};
