#pragma once

#include "windowing/ViewWindow.h"

// The random set in six coloured boxes with block digits; "Generate New Random
// Numbers" draws a new set and repaints the chart area. The set is shown
// sorted: opening the view and every new set sort it in place, so it stays sorted
// from its first display on.
class RandomGeneratorView final : public ViewWindow {
public:
    // Block digits are 3 columns by 7 rows of cells.
    static constexpr int kGlyphColumns = 3;
    static constexpr int kGlyphRows = 7;
    // True where the glyph of `digit` (0..9) has a filled cell at (row, column).
    static bool GlyphCellFilled(int digit, int row, int column);

    RandomGeneratorView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;

private:
    static void DrawDigit(Canvas& canvas, int digit, int x, int offset, Colour colour);
};
