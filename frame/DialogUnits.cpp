/*
 * Measures a font once, then scales dialog units by the two stored sizes and rounds to the nearest
 * pixel.
 */
#include "frame/DialogUnits.h"

#include <QFontMetricsF>

#include <cmath>

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_averageCharWidth = metrics.horizontalAdvance(letters) / letters.size();
    // Rounded up, so a spacing of 15.2 counts as 16 and 8 units down give 16 pixels.
    m_charHeight = static_cast<int>(std::ceil(metrics.lineSpacing()));
}

int DialogUnits::Across(int units) const
{
    return static_cast<int>(std::lround(units * m_averageCharWidth / 4.0));
}

int DialogUnits::Down(int units) const
{
    return static_cast<int>(std::lround(units * m_charHeight / 8.0));
}

QRect DialogUnits::ToPixels(const DialogRect& rect) const
{
    return {Across(rect.x), Down(rect.y), Across(rect.width), Down(rect.height)};
}
