#pragma once

#include <QImage>

#include <cstdint>

// A picture's 32-bit pixels (QImage's RGB32, or ARGB32 with alpha), laid down at build
// time from its PNG file by tools/PicturePixelsSource.cpp, so the program needs no
// decode to show it.
struct PicturePixels {
    int width = 0;
    int height = 0;
    bool alpha = false;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    const std::uint32_t* pixels = nullptr; // width x height, row by row

    // An image over these very pixels: nothing is copied while it is only read.
    QImage Image() const;
};

extern const PicturePixels kTitlePixels;
