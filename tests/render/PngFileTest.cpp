/*
 * Checks the writing and reading of PNG pictures against Qt's own codec: what SavePng writes must
 * load in Qt with the same pixels, and what ReadPng decodes must equal Qt's decoding of the same
 * bytes. Failed saves must name the reason, keep an existing file and leave no extra file behind.
 * Each save test works in a temporary folder of its own, so a listing of that folder shows any
 * leftover.
 */
#include "render/PngFile.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <ostream>

namespace {

// Flat colour, one-pixel lines, text and a smooth gradient: every kind of pixel a
// window picture holds, and some it never does.
QImage Picture(QSize size, QImage::Format format, qreal ratio)
{
    // QSize times a ratio rounds to the nearest whole number, so 640 x 441 at 1.5 becomes 960 x
    // 662. Setting the ratio before painting lets the code below use logical coordinates at any
    // scale.
    QImage picture(size * ratio, format);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(192, 192, 192));
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0, 0, 128, 40));
    gradient.setColorAt(1, QColor(250, 132, 8, 255));
    // The gradient is blended over opaque grey, so its own alpha changes the colours but the
    // result stays opaque, even in the formats that have an alpha channel.
    painter.fillRect(QRect(QPoint(0, 0), size / 2), gradient);
    painter.setPen(QColor(255, 0, 0));
    painter.drawLine(0, size.height() - 1, size.width() - 1, 0);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("Reg.Factor= 0.42"));
    return picture;
}

struct RoundTrip {
    const char* name;
    QSize size;
    QImage::Format format;
    qreal ratio;
};

// GoogleTest finds this by argument type and uses it to show a parameter in its messages, in place
// of a dump of the struct's bytes.
void PrintTo(const RoundTrip& trip, std::ostream* out)
{
    *out << trip.name;
}

class PngRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(PngRoundTrip, ReadsBackTheSamePixels)
{
    const RoundTrip& trip = GetParam();
    const QImage picture = Picture(trip.size, trip.format, trip.ratio);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shot.png"));

    const PngSaving saving = SavePng(picture, path);

    ASSERT_EQ(saving.outcome, PngOutcome::Written) << qPrintable(saving.problem);
    // Loading through Qt rather than ReadPng keeps a mistake common to SavePng and ReadPng from
    // cancelling itself out.
    const QImage back(path);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), picture.size());
    EXPECT_EQ(back.hasAlphaChannel(), picture.hasAlphaChannel());
    // The loaded format need not be the one saved, as with RGB888, so both sides go to one 32-bit
    // format before comparing. Opaque pictures use RGB32 so that alpha plays no part.
    const QImage::Format common = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    EXPECT_TRUE(back.convertToFormat(common) == picture.convertToFormat(common));
    EXPECT_EQ(back.dotsPerMeterX(), picture.dotsPerMeterX());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"shot.png"});
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PngRoundTrip,
    testing::Values(RoundTrip{"WindowAtScale1", {640, 441}, QImage::Format_RGB32, 1},
                    RoundTrip{"WindowAtScale2", {640, 441}, QImage::Format_RGB32, 2},
                    RoundTrip{"WindowAtScale1AndAHalf", {640, 441}, QImage::Format_RGB32, 1.5},
                    RoundTrip{"OddWidthWithAlpha", {37, 5}, QImage::Format_ARGB32_Premultiplied, 1},
                    RoundTrip{"StraightAlpha", {64, 64}, QImage::Format_ARGB32, 1},
                    RoundTrip{"ThreeBytePixels", {33, 17}, QImage::Format_RGB888, 1},
                    RoundTrip{"OnePixel", {1, 1}, QImage::Format_RGB32, 1}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PngFile, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shot.png"));
    ASSERT_EQ(SavePng(Picture({8, 8}, QImage::Format_RGB32, 1), path).outcome, PngOutcome::Written);
    const QByteArray before = ReadAll(path);

    PngSaving saving;
    {
        // The full-size picture needs more than the 1000 bytes allowed, so the write cannot
        // complete. The result is declared outside the block because it is read after the limit
        // object is gone.
        const FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.IsSet());
        saving = SavePng(Picture({640, 441}, QImage::Format_RGB32, 1), path);
    }

    EXPECT_EQ(saving.outcome, PngOutcome::Failed);
    EXPECT_TRUE(saving.problem.contains(QStringLiteral("cannot be written"))) << qPrintable(saving.problem);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"shot.png"});
}

TEST(PngFile, FailuresSayWhy)
{
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QImage picture;
        QString path;
        QString problem;
    };
    const Case cases[] = {
        {"no picture", QImage(), folder.filePath(QStringLiteral("empty.png")), QStringLiteral("no picture")},
        {"missing folder", Picture({8, 8}, QImage::Format_RGB32, 1),
         folder.filePath(QStringLiteral("missing/shot.png")), QStringLiteral("cannot be written")},
        {"a folder in the way", Picture({8, 8}, QImage::Format_RGB32, 1), folder.path(),
         QStringLiteral("cannot be written")},
    };
    for (const Case& test : cases) {
        const PngSaving saving = SavePng(test.picture, test.path);
        EXPECT_EQ(saving.outcome, PngOutcome::Failed) << test.name;
        EXPECT_TRUE(saving.problem.contains(test.problem)) << test.name << ": " << qPrintable(saving.problem);
    }
    // Covers the three cases together: a failed save leaves no file, not even a temporary one, and
    // a folder given as the target is still a folder.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
}

} // namespace

namespace {

QByteArray PngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QImage IndexedWithTransparency()
{
    QImage picture(9, 4, QImage::Format_Indexed8);
    // Pixels cycle through the four entries, so the first row starts 0, 1, 2, 3, 0 and the next 1,
    // 2, 3, 0. The entries have alpha 0, 90 and 255, both ends and a value between.
    picture.setColorTable({qRgba(0, 0, 0, 0), qRgb(255, 0, 0), qRgba(0, 0, 128, 90), qRgb(192, 192, 192)});
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, static_cast<uint>((x + y) % 4));
    return picture;
}

// What the program reads without Qt's plugins is what Qt's own reader gives.
TEST(PngFile, ReadsThePixelsQtReads)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // A resource that cannot be opened yields empty bytes, which the first assertion in the loop
    // reports by case name.
    auto embedded = [](const char* name) {
        QFile file(QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const Case cases[] = {
        {"title picture (palette)", embedded(":/lotto/title.png")},
        {"icon (palette with transparency)", embedded(":/lotto/icon.png")},
        {"icon 48 (RGBA)", embedded(":/lotto/icon-48.png")},
        {"palette with a transparent entry", PngBytes(IndexedWithTransparency())},
        {"RGB", PngBytes(Picture({31, 7}, QImage::Format_RGB32, 1))},
    };
    for (const Case& test : cases) {
        ASSERT_FALSE(test.bytes.isEmpty()) << test.name;
        const QImage expected = QImage::fromData(test.bytes, "PNG");
        const QImage read = ReadPng(test.bytes);
        ASSERT_FALSE(read.isNull()) << test.name;
        EXPECT_EQ(read.hasAlphaChannel(), expected.hasAlphaChannel()) << test.name;
        EXPECT_TRUE(read.convertToFormat(QImage::Format_ARGB32) == expected.convertToFormat(QImage::Format_ARGB32))
            << test.name;
    }
    EXPECT_TRUE(ReadPng(QByteArray("not a picture")).isNull());
}

} // namespace
