/*
 * Maps each palette colour to a string literal, so the returned pointer stays valid for the whole
 * run.
 */
#include "support/ColourNames.h"

const char* ColourName(Colour colour)
{
    switch (colour) {
    case Colour::Black: return "black";
    case Colour::LightGrey: return "light grey";
    case Colour::Grey: return "grey";
    case Colour::Red: return "red";
    case Colour::Maroon: return "maroon";
    case Colour::Yellow: return "yellow";
    case Colour::Orange: return "orange";
    case Colour::Green: return "green";
    case Colour::DarkGreen: return "dark green";
    case Colour::Cyan: return "cyan";
    case Colour::Blue: return "blue";
    case Colour::Navy: return "navy";
    case Colour::Magenta: return "magenta";
    case Colour::Purple: return "purple";
    case Colour::Violet: return "violet";
    }
    // Reached by a value that matches no case; with no default label, compilers can warn when a
    // new colour lacks a name.
    return "?";
}
