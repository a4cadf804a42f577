#include "views/RandomGeneratorView.h"

#include "windowing/RandomSource.h"

namespace {

// Each glyph row is one of seven three-cell patterns; pattern p fills the cells that
// spell p + 1 in base 2, left column highest: 0 = ..#, 1 = .#., 2 = .##, 3 = #..,
// 4 = #.#, 5 = ##., 6 = ###.
constexpr std::uint8_t kGlyphPatterns[10][RandomGeneratorView::kGlyphRows] = {
    {6, 4, 4, 4, 4, 4, 6}, // 0
    {1, 1, 1, 1, 1, 1, 1}, // 1
    {6, 4, 0, 1, 3, 3, 6}, // 2
    {6, 4, 0, 2, 0, 4, 6}, // 3
    {3, 4, 4, 6, 0, 0, 0}, // 4
    {6, 3, 3, 6, 0, 4, 6}, // 5
    {6, 4, 3, 3, 6, 4, 6}, // 6
    {6, 0, 0, 1, 1, 3, 3}, // 7
    {6, 4, 6, 1, 6, 4, 6}, // 8
    {6, 4, 6, 0, 0, 4, 6}, // 9
};

struct BoxColours {
    Colour box;
    Colour digit;
};

constexpr BoxColours kPlaceColours[6] = {
    {Colour::Yellow, Colour::Blue},    {Colour::Green, Colour::Orange}, {Colour::Cyan, Colour::Magenta},
    {Colour::Magenta, Colour::Yellow}, {Colour::Red, Colour::Green},    {Colour::Blue, Colour::Red},
};

// Even places make the upper row of boxes, odd ones the lower row.
constexpr int kLowerRowOffset = 198;
constexpr int BoxLeft(int place)
{
    return 100 * place + 8;
}
constexpr int TensDigitX(int place)
{
    return 100 * place + 37;
}
constexpr int UnitsDigitX(int place)
{
    return 100 * place + 80;
}

constexpr int kCellWidth = 10;
constexpr int kCellHalfHeight = 10;
constexpr int kRowPitch = 19;

} // namespace

bool RandomGeneratorView::GlyphCellFilled(int digit, int row, int column)
{
    const int cells = kGlyphPatterns[digit][row] + 1;
    return (cells & (1 << (kGlyphColumns - 1 - column))) != 0;
}

RandomGeneratorView::RandomGeneratorView(AnalyzerApplication& application, ViewWindow* owner,
                                         const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
{
    SetEntry(ButtonId::GenerateRandom, [this] {
        GenerateRandomSet(Random(), State().RandomSet);
        SortRandomSet(State().RandomSet);
        InvalidateChartArea();
    });
}

void RandomGeneratorView::Paint(Canvas& canvas) const
{
    canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Magenta);

    const auto& set = State().RandomSet;

    for (int place = 0; place < static_cast<int>(set.size()); ++place) {
        const int offset = place % 2 == 0 ? 0 : kLowerRowOffset;
        const int number = set[static_cast<std::size_t>(place)];
        const BoxColours colours = kPlaceColours[place];
        canvas.DrawBox(BoxLeft(place), offset + 10, BoxLeft(place) + 122, offset + 180, 5, colours.box);
        if (number >= 10)
            DrawDigit(canvas, number / 10, TensDigitX(place), offset, colours.digit);
        DrawDigit(canvas, number % 10, UnitsDigitX(place), offset, colours.digit);
    }
}

// A filled cell is a block 10 pixels wide and 20 high; the rows are 19 pixels apart, so
// blocks above each other overlap by one pixel. The filled cells side by side in a row
// are drawn as one block: a solid line as wide as the block is high.
void RandomGeneratorView::DrawDigit(Canvas& canvas, int digit, int x, int offset, Colour colour)
{
    for (int row = 0; row < kGlyphRows; ++row) {
        const int middle = kRowPitch * (row + 2) + offset;
        for (int column = 0; column < kGlyphColumns; ++column) {
            if (!GlyphCellFilled(digit, row, column))
                continue;
            int end = column + 1;
            while (end < kGlyphColumns && GlyphCellFilled(digit, row, end))
                ++end;
            const int left = x + kCellWidth * column - 3;
            canvas.DrawLine(left, middle, x + kCellWidth * end - 3, middle, LineStyle::Solid, 2 * kCellHalfHeight,
                            colour);
            column = end;
        }
    }
}
