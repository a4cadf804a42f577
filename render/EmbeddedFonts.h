#pragma once

#include <QString>

// The program's font, DejaVu Sans with its bold face, embedded in it under a family name
// of its own, so no font of the system can stand in for it. The start registers both
// cut down to the characters the program's own texts use, so the font database reads a
// twentieth of their glyphs; the whole faces take their place the first time a text
// needs a character beyond those, and draw every character as they always have.
class EmbeddedFonts {
public:
    // The family the faces are registered under; registers them the first time.
    static QString Family();
    // Registers the whole faces, in place of the cut-down ones, when text holds a
    // character that these lack (line ends and other control characters are never drawn).
    static void Cover(const QString& text);
    static bool Whole();
};
