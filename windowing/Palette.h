/*
 * Gives the drawing colours one-byte names and translates each into its red, green and blue parts.
 * The translation is constexpr, so it can also be used in constant expressions.
 */
#pragma once

#include <cstdint>

// The fixed palette every view draws with. Light grey is the background of every
// window and of every text cell.
enum class Colour : std::uint8_t {
    Black,
    LightGrey,
    Grey,
    Red,
    Maroon,
    Yellow,
    Orange,
    Green,
    DarkGreen,
    Cyan,
    Blue,
    Navy,
    Magenta,
    Purple,
    Violet,
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The switch has no default label, so a compiler can warn when a new colour is added without its
// case.
constexpr Rgb RgbOf(Colour colour)
{
    switch (colour) {
    case Colour::Black: return {0, 0, 0};
    case Colour::LightGrey: return {192, 192, 192};
    case Colour::Grey: return {127, 127, 127};
    case Colour::Red: return {255, 0, 0};
    case Colour::Maroon: return {127, 0, 0};
    case Colour::Yellow: return {255, 255, 0};
    case Colour::Orange: return {255, 127, 0};
    case Colour::Green: return {0, 255, 0};
    case Colour::DarkGreen: return {0, 127, 0};
    case Colour::Cyan: return {0, 255, 255};
    case Colour::Blue: return {0, 0, 255};
    case Colour::Navy: return {0, 0, 127};
    case Colour::Magenta: return {255, 0, 255};
    case Colour::Purple: return {127, 0, 127};
    case Colour::Violet: return {127, 0, 255};
    }
    // Reached only by a value cast to Colour that matches no enumerator; it comes out black.
    return {0, 0, 0};
}
