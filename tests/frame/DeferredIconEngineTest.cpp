/*
 * Checks that an icon made by DeferredIconEngine cannot be told from the icon its function
 * returns, and that the function runs late and once. ExpectSameIcon compares sizes, pixmaps and
 * painted results, both for the engine and for the arrow of ProgramStyle. Square and TwoSizes draw
 * sample icons in memory.
 */
#include "frame/ProgramStyle.h"
#include "render/DeferredIconEngine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Square(int size, QColor colour)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The fill covers only the upper half and the line runs from bottom left to top right, so a
    // flipped or shifted picture would differ.
    painter.fillRect(1, 1, size - 2, size / 2, colour);
    painter.drawLine(0, size - 1, size - 1, 0);
    return QPixmap::fromImage(image);
}

QIcon TwoSizes()
{
    QIcon icon;
    // The colours tell which of the two sizes was picked, and the translucent one brings blending
    // into the comparison.
    icon.addPixmap(Square(16, QColor(200, 40, 40, 180)));
    icon.addPixmap(Square(48, QColor(40, 40, 200)));
    return icon;
}

// Everything a caller can see of an icon: its sizes, and its pixels at device pixel
// ratios 1, 1.5 and 2, in every mode, asked for exactly and in between its sizes, and
// painted.
void ExpectSameIcon(const QIcon& deferred, const QIcon& made, const char* what)
{
    // Adds the caller's label to each failure below, since several tests share these lines.
    SCOPED_TRACE(what);
    EXPECT_EQ(deferred.availableSizes(), made.availableSizes());
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (const int side : {8, 16, 24, 32, 48, 64})
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                // Sizes are in device-independent pixels: 32 at ratio 1.5 asks for 48. Of the
                // sides, 8 lies below and 64 above both sizes of TwoSizes.
                const QSize size(side, side);
                const QPixmap want = made.pixmap(size, ratio, mode);
                const QPixmap got = deferred.pixmap(size, ratio, mode);
                EXPECT_EQ(got.devicePixelRatio(), want.devicePixelRatio()) << side << " at " << ratio;
                EXPECT_EQ(got.toImage(), want.toImage()) << "mode " << mode << ", " << side << " at " << ratio;
                EXPECT_EQ(deferred.actualSize(size, mode), made.actualSize(size, mode)) << side;
            }
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        QImage painted[2];
        const QIcon* icons[2] = {&deferred, &made};
        for (int which = 0; which < 2; ++which) {
            // At ratio 1.5 the image is 60 by 45 pixels, yet the painter works in 40 by 30,
            // because the ratio is set before painting begins.
            painted[which] = QImage(QSize(40, 30) * ratio, QImage::Format_ARGB32_Premultiplied);
            painted[which].setDevicePixelRatio(ratio);
            painted[which].fill(Qt::white);
            QPainter painter(&painted[which]);
            icons[which]->paint(&painter, QRect(3, 2, 33, 25));
        }
        EXPECT_EQ(painted[0], painted[1]) << "painted at " << ratio;
    }
}

} // namespace

TEST(DeferredIconEngine, MakesTheIconOnceAndOnlyWhenAskedForIt)
{
    int made = 0;
    const QIcon icon = DeferredIconEngine::Icon([&made] {
        ++made;
        return TwoSizes();
    });
    // Asking isNull must not make the icon, which the count on the next line proves.
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0) << "made before anything asked for its pixels";
    // Asked through a copy, and then through the original: made once.
    EXPECT_EQ(QIcon(icon).pixmap(16).size(), QSize(16, 16));
    EXPECT_EQ(icon.availableSizes().size(), 2);
    EXPECT_EQ(made, 1);
}

TEST(DeferredIconEngine, ShowsWhatTheIconItDefersShows)
{
    // The function is handed over uncalled for the deferred icon and called at once for the icon
    // it is compared with.
    ExpectSameIcon(DeferredIconEngine::Icon(TwoSizes), TwoSizes(), "two pixmaps");
    // Icons from files, as the program's own are made.
    const auto fromFiles = [] {
        QIcon icon;
        icon.addFile(QStringLiteral(":/lotto/icon-16.png"), QSize(16, 16));
        icon.addFile(QStringLiteral(":/lotto/icon.png"), QSize(32, 32));
        icon.addFile(QStringLiteral(":/lotto/icon-64.png"), QSize(64, 64));
        return icon;
    };
    ExpectSameIcon(DeferredIconEngine::Icon(fromFiles), fromFiles(), "files");
}

TEST(ProgramStyle, GivesTheMenuBarsOverflowArrowOfItsBaseStyle)
{
    ProgramStyle style;
    const QIcon arrow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
    ExpectSameIcon(arrow, style.baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), "arrow");
}
