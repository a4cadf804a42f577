#pragma once

#include "windowing/Palette.h"

#include <span>
#include <string_view>

enum class LineStyle : std::uint8_t { Solid, Dotted };

enum class Picture : std::uint8_t { TitlePicture };

// The client area every window paints: 640 x 441 pixels.
constexpr int kCanvasWidth = 640;
constexpr int kCanvasHeight = 441;

// The rectangle a setting change repaints, without erasing: x 3..636, y 3..393.
struct ChartArea {
    static constexpr int kLeft = 3;
    static constexpr int kTop = 3;
    static constexpr int kRight = 637;  // exclusive
    static constexpr int kBottom = 394; // exclusive
};

// One text of a DrawTexts call: what DrawText takes.
struct PlacedText {
    int x = 0;
    int y = 0;
    std::string_view text;
    Colour colour = Colour::Black;
};

// What views draw with. The conventions are the original platform's, since some
// marks are one pixel wide:
// - DrawLine paints from its first point up to, but not including, its last point;
//   a pen of width w is centred on the path; a dotted pen is one pixel on, one off.
// - DrawBox covers left <= x < right and top <= y < bottom: light grey fill and a
//   solid outline of the given width on that rectangle's edge pixels.
// - DrawFrame draws the four lines (x1,y1) -> (x2,y1) -> (x2,y2) -> (x1,y2) -> (x1,y1),
//   which close through all four corners; the inside is left as it was.
// - DrawText draws exactly the characters given, top-left corner at (x, y), opaque
//   on light grey, in the one font of the program.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Colour colour) = 0;
    virtual void DrawBox(int left, int top, int right, int bottom, int width, Colour colour) = 0;
    virtual void DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) = 0;
    virtual void DrawText(int x, int y, std::string_view text, Colour colour) = 0;
    virtual void DrawPicture(int x, int y, Picture picture) = 0;

    // The texts in their order, as DrawText draws them one after the other. A canvas may
    // keep a row of texts that is drawn again and again, such as a chart's fixed labels,
    // as one piece.
    virtual void DrawTexts(std::span<const PlacedText> texts)
    {
        for (const PlacedText& placed : texts)
            DrawText(placed.x, placed.y, placed.text, placed.colour);
    }
};
