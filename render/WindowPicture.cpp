/*
 * Paints the application's top window into an image, erasing it first because a new QImage has
 * undefined pixels.
 */
#include "render/WindowPicture.h"

#include "render/ProgramResources.h"
#include "render/QtCanvas.h"
#include "windowing/AnalyzerApplication.h"

void PaintTopWindow(const AnalyzerApplication& application, const QFont& font, QImage& image,
                    QtCanvas::Painting painting)
{
    QtCanvas canvas(image, font, QRect(0, 0, kCanvasWidth, kCanvasHeight), painting);
    canvas.Erase();
    application.Paint(canvas);
}

QImage TopWindowPicture(const AnalyzerApplication& application, qreal ratio, QtCanvas::Painting painting)
{
    QImage picture(QSize(kCanvasWidth, kCanvasHeight) * ratio, QImage::Format_RGB32);
    // Set before the canvas is made, so logical coordinates span the whole image: 1280 x 882
    // device pixels at ratio 2.
    picture.setDevicePixelRatio(ratio);
    PaintTopWindow(application, ProgramFont(), picture, painting);
    return picture;
}
