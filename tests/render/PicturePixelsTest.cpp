#include "render/PicturePixels.h"
#include "render/PngFile.h"
#include "render/ProgramResources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cstring>

namespace {

// The title picture the program shows is the file's own pixels, as the PNG reader gives
// them, and it is shown from where the build laid them down.
TEST(PicturePixels, TheTitlePictureIsItsFilesPixelsInPlace)
{
    QFile file(QStringLiteral(":/lotto/title.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage read = ReadPng(file.readAll());
    ASSERT_FALSE(read.isNull());
    const QImage& shown = PictureImage(Picture::TitlePicture);
    EXPECT_EQ(shown.format(), read.format());
    EXPECT_EQ(shown.size(), read.size());
    EXPECT_EQ(shown.devicePixelRatio(), read.devicePixelRatio());
    EXPECT_EQ(shown.dotsPerMeterX(), read.dotsPerMeterX());
    EXPECT_EQ(shown.dotsPerMeterY(), read.dotsPerMeterY());
    ASSERT_EQ(shown.bytesPerLine(), read.bytesPerLine());
    for (int y = 0; y < read.height(); ++y)
        ASSERT_EQ(0, std::memcmp(shown.constScanLine(y), read.constScanLine(y),
                                 static_cast<std::size_t>(read.bytesPerLine())))
            << "row " << y;
    EXPECT_EQ(shown.constBits(), reinterpret_cast<const uchar*>(kTitlePixels.pixels));
}

} // namespace
