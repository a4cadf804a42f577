#pragma once

#include "windowing/Canvas.h"

#include <string>
#include <vector>

// A canvas that keeps the ordered list of calls, so a test can assert
// "text ' 18' at (8,350) in navy" directly.
struct CanvasCall {
    enum class Kind : std::uint8_t { Line, Box, Frame, Text, Picture };
    Kind kind = Kind::Line;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    LineStyle style = LineStyle::Solid;
    int width = 0;
    Colour colour = Colour::Black;
    std::string text;
    Picture picture = Picture::TitlePicture;
};

std::string Describe(const CanvasCall& call);

class RecordingCanvas final : public Canvas {
public:
    void DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Colour colour) override;
    void DrawBox(int left, int top, int right, int bottom, int width, Colour colour) override;
    void DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) override;
    void DrawText(int x, int y, std::string_view text, Colour colour) override;
    void DrawPicture(int x, int y, Picture picture) override;

    const std::vector<CanvasCall>& Calls() const { return m_calls; }
    std::vector<CanvasCall> CallsOf(CanvasCall::Kind kind) const;
    // The lines drawn in this colour with a pen of this width, in drawing order.
    std::vector<CanvasCall> LinesOf(Colour colour, int width) const;
    // Likewise, with each diagonal line (as many pixels across as down) split into its
    // steps one pixel across, which paint the same points; other lines are kept whole.
    std::vector<CanvasCall> StepsOf(Colour colour, int width) const;
    // The texts drawn with their top-left corner at (x, y), in drawing order.
    std::vector<CanvasCall> TextsAt(int x, int y) const;
    bool HasText(int x, int y, std::string_view text, Colour colour) const;
    bool HasLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Colour colour) const;
    void Clear() { m_calls.clear(); }

private:
    std::vector<CanvasCall> m_calls;
};
