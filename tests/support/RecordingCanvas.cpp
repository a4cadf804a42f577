/*
 * Stores drawing calls in order as plain records and answers questions about them. The Draw
 * methods append one record per call, and the queries scan the records without changing them, so
 * their results keep the drawing order. Positions, colours and widths are compared exactly, with
 * no tolerance. StepsOf builds on LinesOf, and Describe turns a record into text for messages.
 */
#include "support/RecordingCanvas.h"

#include "support/ColourNames.h"

#include <cstdlib>
#include <sstream>

// Prints the fields that matter for the kind: a text has no width, and a picture shows its place
// but not which picture it is.
std::string Describe(const CanvasCall& call)
{
    std::ostringstream out;
    switch (call.kind) {
    case CanvasCall::Kind::Line:
        out << (call.style == LineStyle::Dotted ? "dotted " : "") << "line (" << call.x1 << ',' << call.y1 << ")-("
            << call.x2 << ',' << call.y2 << ") width " << call.width << ' ' << ColourName(call.colour);
        break;
    case CanvasCall::Kind::Box:
    case CanvasCall::Kind::Frame:
        out << (call.kind == CanvasCall::Kind::Box ? "box (" : "frame (") << call.x1 << ',' << call.y1 << ")-("
            << call.x2 << ',' << call.y2 << ") width " << call.width << ' ' << ColourName(call.colour);
        break;
    case CanvasCall::Kind::Text:
        out << "text '" << call.text << "' at (" << call.x1 << ',' << call.y1 << ") " << ColourName(call.colour);
        break;
    case CanvasCall::Kind::Picture: out << "picture at (" << call.x1 << ',' << call.y1 << ')'; break;
    }
    return out.str();
}

void RecordingCanvas::DrawLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Colour colour)
{
    // The records are filled by position, so these values must follow the order of the fields in
    // CanvasCall.
    m_calls.push_back({CanvasCall::Kind::Line, x1, y1, x2, y2, style, width, colour, {}, {}});
}

void RecordingCanvas::DrawBox(int left, int top, int right, int bottom, int width, Colour colour)
{
    m_calls.push_back({CanvasCall::Kind::Box, left, top, right, bottom, LineStyle::Solid, width, colour, {}, {}});
}

void RecordingCanvas::DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour)
{
    m_calls.push_back({CanvasCall::Kind::Frame, x1, y1, x2, y2, LineStyle::Solid, width, colour, {}, {}});
}

void RecordingCanvas::DrawText(int x, int y, std::string_view text, Colour colour)
{
    // The text is copied into a string, since the caller's characters may be gone when the test
    // looks at the record.
    m_calls.push_back({CanvasCall::Kind::Text, x, y, 0, 0, LineStyle::Solid, 0, colour, std::string(text), {}});
}

void RecordingCanvas::DrawPicture(int x, int y, Picture picture)
{
    // Black and the zeros are fillers for fields a picture does not use.
    m_calls.push_back({CanvasCall::Kind::Picture, x, y, 0, 0, LineStyle::Solid, 0, Colour::Black, {}, picture});
}

std::vector<CanvasCall> RecordingCanvas::LinesOf(Colour colour, int width) const
{
    std::vector<CanvasCall> result;
    for (const auto& call : m_calls) {
        // The style is not compared, so dotted and solid lines are both returned.
        if (call.kind == CanvasCall::Kind::Line && call.colour == colour && call.width == width)
            result.push_back(call);
    }
    return result;
}

// Makes a long diagonal comparable with the same diagonal drawn step by step: both give the same
// list if they run in the same direction.
std::vector<CanvasCall> RecordingCanvas::StepsOf(Colour colour, int width) const
{
    std::vector<CanvasCall> steps;
    for (const CanvasCall& line : LinesOf(colour, width)) {
        const int across = std::abs(line.x2 - line.x1);
        // Level, upright and other slanted lines stay whole, and so does a diagonal of a single
        // step, which has nothing to split.
        if (across <= 1 || std::abs(line.y2 - line.y1) != across) {
            steps.push_back(line);
            continue;
        }
        const int stepX = line.x2 > line.x1 ? 1 : -1;
        const int stepY = line.y2 > line.y1 ? 1 : -1;
        // A line (10,20)-(13,17) has across 3, stepX 1 and stepY -1, and becomes (10,20)-(11,19),
        // (11,19)-(12,18) and (12,18)-(13,17).
        for (int step = 0; step < across; ++step) {
            // Copying the line keeps its style, width and colour in each part.
            CanvasCall part = line;
            part.x1 = line.x1 + step * stepX;
            part.y1 = line.y1 + step * stepY;
            part.x2 = part.x1 + stepX;
            part.y2 = part.y1 + stepY;
            steps.push_back(part);
        }
    }
    return steps;
}

std::vector<CanvasCall> RecordingCanvas::CallsOf(CanvasCall::Kind kind) const
{
    std::vector<CanvasCall> result;
    for (const auto& call : m_calls) {
        if (call.kind == kind)
            result.push_back(call);
    }
    return result;
}

std::vector<CanvasCall> RecordingCanvas::TextsAt(int x, int y) const
{
    std::vector<CanvasCall> result;
    for (const auto& call : m_calls) {
        if (call.kind == CanvasCall::Kind::Text && call.x1 == x && call.y1 == y)
            result.push_back(call);
    }
    return result;
}

// True as soon as one text matches in place, wording and colour; a later text drawn over it does
// not matter.
bool RecordingCanvas::HasText(int x, int y, std::string_view text, Colour colour) const
{
    for (const auto& call : m_calls) {
        if (call.kind == CanvasCall::Kind::Text && call.x1 == x && call.y1 == y && call.text == text
            && call.colour == colour)
            return true;
    }
    return false;
}

// The ends must be given in the order they were drawn: a line from A to B is not found as B to A.
bool RecordingCanvas::HasLine(int x1, int y1, int x2, int y2, LineStyle style, int width, Colour colour) const
{
    for (const auto& call : m_calls) {
        if (call.kind == CanvasCall::Kind::Line && call.x1 == x1 && call.y1 == y1 && call.x2 == x2 && call.y2 == y2
            && call.style == style && call.width == width && call.colour == colour)
            return true;
    }
    return false;
}
