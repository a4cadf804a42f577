#pragma once

#include "windowing/Canvas.h"

#include <QFont>
#include <QIcon>
#include <QImage>

// The program's embedded resources: the one font every text uses, the title picture
// and the application icon.
QFont ProgramFont();
const QImage& PictureImage(Picture picture);
QIcon ApplicationIcon();
