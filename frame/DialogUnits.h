#pragma once

#include "windowing/DialogResources.h"

#include <QFont>
#include <QRect>

// Dialog units in pixels for one dialog font. Across, a unit is a quarter of the
// font's average character width, the mean advance of the letters A..Z and a..z;
// down, an eighth of its character height, the whole pixels one line of text takes.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    double AverageCharWidth() const { return m_averageCharWidth; }
    int CharHeight() const { return m_charHeight; }

    int Across(int units) const;
    int Down(int units) const;
    // Position and size are mapped each on its own, so equal sizes stay equal.
    QRect ToPixels(const DialogRect& rect) const;

private:
    double m_averageCharWidth;
    int m_charHeight;
};
