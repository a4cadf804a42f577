#pragma once

#include <QFont>
#include <QImage>

class AnalyzerApplication;

// The picture of the top window: its 640 x 441 canvas erased to light grey and
// painted whole, at a device pixel ratio. The frame's backing image holds the same
// pixels, since repaints and panel redraws leave what a whole paint gives.
void PaintTopWindow(const AnalyzerApplication& application, const QFont& font, QImage& image);
QImage TopWindowPicture(const AnalyzerApplication& application, qreal ratio);
