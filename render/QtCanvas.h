#pragma once

#include "render/DrawnTiles.h"
#include "render/TextCellCache.h"
#include "windowing/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <QVarLengthArray>

#include <memory>
#include <vector>

// Paints into a window's backing image, pixel-exact: lines, boxes and frames are
// filled pixel runs rather than stroked paths, so the one-pixel marks and the
// excluded end points come out as the views expect. The clip limits a repaint to
// the invalidated rectangle; coordinates are logical pixels of the 640 x 441 canvas.
// Shortcuts give the painter's pixels faster: texts are copied from the shared
// TextCellCache where their cell lies on whole device pixels of the image (always, at a
// whole device pixel ratio); at a whole device pixel ratio of an RGB32 image, fills,
// dotted runs, text cells and the title picture are written straight into its scan
// lines; and a box drawn where nothing has been drawn since the erase skips the fill of
// its interior. Painting::Reference takes none: every text is drawn afresh and every fill
// goes through the painter, which is what the shortcuts must equal.
class QtCanvas final : public Canvas {
public:
    enum class Painting : std::uint8_t { Fast, Reference };

    QtCanvas(QImage& image, const QFont& font, QRect clip = QRect(0, 0, kCanvasWidth, kCanvasHeight),
             Painting painting = Painting::Fast);

    void DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Colour colour) override;
    void DrawBox(int left, int top, int right, int bottom, int width, Colour colour) override;
    void DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) override;
    void DrawText(int x, int y, std::string_view text, Colour colour) override;
    void DrawPicture(int x, int y, Picture picture) override;
    // A row drawn before is copied whole where all of its area is still light grey from the
    // erase; otherwise its texts are drawn one by one, and kept as a row when its area was.
    void DrawTexts(std::span<const PlacedText> texts) override;

    // Paints the whole clip light grey, a window's background before its paint.
    void Erase();

    static QColor ToQColor(Colour colour);

private:
    static QRgb ToRgb(Colour colour);
    // A pen of width w centred on the pixel at (x, y).
    void Stamp(int x, int y, int width, QRgb colour);
    static void AddStamp(QVarLengthArray<QRect, 1024>& stamps, const QRect& stamp);
    void DrawDirectSolidLine(int x1, int y1, int x2, int y2, int width, QRgb colour);
    void DrawDottedRun(int x1, int y1, int x2, int y2, QRgb colour);
    void DrawDirectDottedRun(const QRect& run, bool across, int first, QRgb colour);
    static constexpr int kDottedStripLength = 1024;
    static const QImage& DottedStrip(QRgb colour, Qt::Orientation orientation);
    void FillPixels(int left, int top, int right, int bottom, QRgb colour); // inclusive
    void FillDevicePixels(int left, int top, int right, int bottom,
                          QRgb colour); // device pixels, straight into the scan lines
    static void FillWideRows(QRgb* first, std::size_t width, int rows, qsizetype stride, QRgb colour);
    void CopyDevicePixels(int x, int y, const QImage& source); // likewise, at a logical point
    void CopyDevicePixels(int x, int y, const QImage& source, const QRect& part);

    struct LaidOutText {
        std::shared_ptr<QTextLayout> layout;
        int advance = 0;
    };
    const LaidOutText& LayOut(std::string_view characters);
    // The cell of the text at (x, y): light grey, then the glyphs clipped to the cell.
    void PaintCell(QPainter& painter, int x, int y, const LaidOutText& laidOut, QRgb colour) const;
    QImage RenderCell(const LaidOutText& laidOut, QRgb colour) const;
    bool OnWholeDevicePixel(int logical) const;
    bool ComposesExactly();

    // What has been drawn since the erase: a box whose interior is clear of all of it
    // stands on light grey already.
    static constexpr int kLargeBox = 64 * 64; // pixels
    void Touch(const QRect& area);
    int UntouchedMargin() const;
    bool Untouched(const QRect& interior);
    // Likewise, leaving out the draws noted since the tiles last took them in.
    bool UntouchedBeforeNoted(const QRect& interior) const;
    void MarkLightGrey(const QRect& inside);

    QImage& m_image;
    QPainter m_painter;
    QFont m_font;
    QFontMetrics m_metrics;
    Painting m_painting;
    QRect m_clip;
    TextCellCache::Rendering m_renderingAs; // the font and image
    int m_rendering = 0;                    // their number in the text cell cache
    bool m_erased = false;
    bool m_keepingRow = false; // drawing the texts of a row to be kept
    DrawnTiles m_drawn;
    // Solid fills written straight into the image: its whole device pixel ratio, or 0 when
    // they go through the painter; the clip in device pixels and the painter's own pixels.
    int m_directScale = 0;
    QRect m_deviceClip;
    uchar* m_bits = nullptr;
    qsizetype m_bytesPerLine = 0;
    QHash<QString, LaidOutText> m_texts; // for the life of this canvas, one paint or panel redraw
};
