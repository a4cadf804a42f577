#pragma once

#include "render/QtCanvas.h"

#include <QFont>
#include <QImage>

class AnalyzerApplication;

// The picture of the top window: its 640 x 441 canvas erased to light grey and
// painted whole, at a device pixel ratio. The frame's backing image holds the same
// pixels, since repaints and panel redraws leave what a whole paint gives. The program
// paints with the canvas's shortcuts; the reference painting, without them, is what
// the tests hold them to and the benchmarks measure them against.
void PaintTopWindow(const AnalyzerApplication& application, const QFont& font, QImage& image,
                    QtCanvas::Painting painting = QtCanvas::Painting::Fast);
QImage TopWindowPicture(const AnalyzerApplication& application, qreal ratio,
                        QtCanvas::Painting painting = QtCanvas::Painting::Fast);
