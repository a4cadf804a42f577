/*
 * Presents pixels already in memory as a QImage with their resolution.
 */
#include "render/PicturePixels.h"

QImage PicturePixels::Image() const
{
    // Rows are unpadded, so the stride is four bytes per pixel.
    QImage image(reinterpret_cast<const uchar*>(pixels), width, height, static_cast<qsizetype>(width) * 4,
                 alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeterX);
    image.setDotsPerMeterY(dotsPerMeterY);
    return image;
}
