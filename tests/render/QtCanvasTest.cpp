/*
 * Checks the drawing canvas pixel by pixel in three ways: against listed pixels, against pictures
 * worked out in the test, and by drawing one scene with Painting::Reference and Painting::Fast and
 * demanding equal images. The fast way keeps rendered text cells and rows in
 * TextCellCache::Shared(), which outlives a single test, so tests that count cells or rows call
 * Clear first. Text scenes are painted twice the fast way, once to fill the cache and once to copy
 * from it.
 */
#include "render/ProgramResources.h"
#include "render/QtCanvas.h"
#include "render/TextCellCache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// A blank white canvas image, so light grey fills show.
struct CanvasImage {
    CanvasImage()
        : image(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32)
    {
        // QImage leaves the pixels of a new image uninitialised, so without this fill a check for
        // untouched white would read arbitrary values.
        image.fill(Qt::white);
    }

    QColor At(int x, int y) const { return image.pixelColor(x, y); }
    bool Is(int x, int y, Colour colour) const { return At(x, y) == QtCanvas::ToQColor(colour); }

    QImage image;
};

TEST(QtCanvas, LinesStopBeforeTheirLastPointInEveryDirection)
{
    struct Case {
        int x1, y1, x2, y2;
        std::vector<std::pair<int, int>> painted;
        std::vector<std::pair<int, int>> untouched;
    };
    // A line owns its first point but not its last, whichever way it runs. From x 10 to 14 it
    // paints 10 to 13, and from 14 to 10 it paints 14 to 11, so lines joined end to end paint no
    // joint twice. A line whose two points are the same paints nothing.
    const std::vector<Case> cases = {
        {10, 10, 14, 10, {{10, 10}, {13, 10}}, {{14, 10}, {9, 10}}},
        {14, 10, 10, 10, {{14, 10}, {11, 10}}, {{10, 10}, {15, 10}}},
        {10, 10, 10, 14, {{10, 10}, {10, 13}}, {{10, 14}}},
        {10, 14, 10, 10, {{10, 14}, {10, 11}}, {{10, 10}}},
        {10, 10, 14, 14, {{10, 10}, {12, 12}, {13, 13}}, {{14, 14}, {11, 10}}},
        {10, 10, 10, 10, {}, {{10, 10}}},
    };
    for (const auto& c : cases) {
        CanvasImage target;
        {
            // The inner block ends the canvas's life before the image is read, so the checks see
            // finished drawing.
            QtCanvas canvas(target.image, ProgramFont());
            canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, LineStyle::Solid, 1, Colour::Red);
        }
        for (auto [x, y] : c.painted)
            EXPECT_TRUE(target.Is(x, y, Colour::Red))
                << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " at " << x << "," << y;
        for (auto [x, y] : c.untouched)
            EXPECT_EQ(target.At(x, y), QColor(Qt::white))
                << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " at " << x << "," << y;
    }
}

TEST(QtCanvas, WidePensAreCentredAndDottedPensSkipEveryOtherPixel)
{
    CanvasImage target;
    {
        QtCanvas canvas(target.image, ProgramFont());
        // A width of 3 covers one row on either side of the line, here y 19 to 21. The rows just
        // outside, 18 and 22, are checked as well, so a pen that is too wide or off centre is
        // caught.
        canvas.DrawLine(10, 20, 30, 20, LineStyle::Solid, 3, Colour::Blue);
        canvas.DrawLine(10, 40, 20, 40, LineStyle::Dotted, 1, Colour::Magenta);
    }
    for (int y : {19, 20, 21})
        EXPECT_TRUE(target.Is(15, y, Colour::Blue)) << y;
    EXPECT_EQ(target.At(15, 18), QColor(Qt::white));
    EXPECT_EQ(target.At(15, 22), QColor(Qt::white));
    EXPECT_TRUE(target.Is(10, 40, Colour::Magenta));
    EXPECT_EQ(target.At(11, 40), QColor(Qt::white));
    EXPECT_TRUE(target.Is(12, 40, Colour::Magenta));
}

TEST(QtCanvas, DottedRunsStartOnTheirFirstPixelInEveryDirection)
{
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"rightwards from an even x", 10, 40, 21, 40},
        {"rightwards from an odd x", 41, 57, 100, 57},
        {"leftwards", 99, 60, 40, 60},
        {"downwards from an odd y", 33, 11, 33, 30},
        {"upwards", 70, 90, 70, 51},
        {"one pixel long", 5, 5, 6, 5},
    };
    for (const auto& c : cases) {
        // Bresenham stamps every other pixel from the first point; the last point is not drawn.
        std::vector<std::pair<int, int>> expected;
        // The signs give the direction of travel, and a coordinate that does not change gets 0.
        // Stepping this way reaches the end point only for horizontal and vertical runs, which is
        // what the table holds; a slanted one that was not an exact diagonal would loop past its
        // end.
        const int sx = c.x2 > c.x1 ? 1 : c.x2 < c.x1 ? -1 : 0;
        const int sy = c.y2 > c.y1 ? 1 : c.y2 < c.y1 ? -1 : 0;
        // The step count, not the coordinate, decides which pixels are dots. From x 41 to 100
        // there are 59 steps, and the even ones give 30 dots at 41, 43 and so on to 99. A pattern
        // tied to even coordinates would miss all of them.
        for (int step = 0, x = c.x1, y = c.y1; x != c.x2 || y != c.y2; ++step, x += sx, y += sy) {
            if (step % 2 == 0)
                expected.emplace_back(x, y);
        }
        for (const qreal ratio : {1.0, 2.0}) {
            QImage image(static_cast<int>(kCanvasWidth * ratio), static_cast<int>(kCanvasHeight * ratio),
                         QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            {
                QtCanvas canvas(image, ProgramFont());
                canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, LineStyle::Dotted, 1, Colour::Magenta);
            }
            int painted = 0;
            // Device pixels per logical pixel along one side. At ratio 2 each dot is a 2 x 2
            // block, so the six dots from x 10 to 21 make 24 painted device pixels.
            const int step = static_cast<int>(ratio);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    painted += image.pixelColor(x, y) == QtCanvas::ToQColor(Colour::Magenta) ? 1 : 0;
            }
            // The total is compared as well as the places below. With the right number of coloured
            // pixels and each wanted one coloured, there can be no stray dot elsewhere.
            EXPECT_EQ(painted, static_cast<int>(expected.size()) * step * step) << c.name << " ratio " << ratio;
            for (const auto& [x, y] : expected) {
                for (int dy = 0; dy < step; ++dy) {
                    for (int dx = 0; dx < step; ++dx)
                        EXPECT_EQ(image.pixelColor(x * step + dx, y * step + dy), QtCanvas::ToQColor(Colour::Magenta))
                            << c.name << " ratio " << ratio << " at (" << x << ',' << y << ')';
                }
            }
        }
    }
}

TEST(QtCanvas, WideSlantedLinesCoverEveryStampOfTheirPath)
{
    struct Case {
        int x1, y1, x2, y2, width;
    };
    // Flat, steep, leftward and almost vertical lines, with odd and even widths. They lie far
    // enough inside the canvas that no stamp crosses its edge, since the expected picture is built
    // without clipping.
    const Case cases[] = {{9, 297, 629, 280, 3}, {597, 284, 629, 161, 3}, {40, 100, 10, 120, 2}, {100, 10, 101, 60, 1}};
    for (const auto& c : cases) {
        // The pixels a square stamp of the pen's width covers at every Bresenham step.
        QImage expected(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
        expected.fill(Qt::white);
        const int dx = std::abs(c.x2 - c.x1);
        const int dy = -std::abs(c.y2 - c.y1);
        const int sx = c.x1 < c.x2 ? 1 : -1;
        const int sy = c.y1 < c.y2 ? 1 : -1;
        // Integer Bresenham with dy held negative, so one error term serves both axes. From
        // (40,100) to (10,120), dx is 30, dy is -20 and the error starts at 10. Doubled it is 20,
        // which passes both tests below, so the first step moves diagonally to (39,101) and leaves
        // the error at 20.
        int error = dx + dy;
        for (int x = c.x1, y = c.y1; x != c.x2 || y != c.y2;) {
            // The stamp starts half a width, rounded down, before the point. Width 3 covers
            // offsets -1 to 1, width 2 covers -1 and 0, and width 1 just the point. An even pen
            // therefore reaches one pixel further up and left than down and right.
            for (int py = y - c.width / 2; py < y - c.width / 2 + c.width; ++py) {
                for (int px = x - c.width / 2; px < x - c.width / 2 + c.width; ++px)
                    expected.setPixelColor(px, py, QtCanvas::ToQColor(Colour::Blue));
            }
            // The doubled error is taken once, before either axis moves. Testing the second axis
            // against the already changed error would turn some diagonal steps into straight ones
            // and give another path.
            const int doubled = 2 * error;
            if (doubled >= dy) {
                error += dy;
                x += sx;
            }
            if (doubled <= dx) {
                error += dx;
                y += sy;
            }
        }
        CanvasImage target;
        {
            QtCanvas canvas(target.image, ProgramFont());
            canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, LineStyle::Solid, c.width, Colour::Blue);
        }
        EXPECT_TRUE(target.image == expected) << "(" << c.x1 << ',' << c.y1 << ")-(" << c.x2 << ',' << c.y2 << ')';
    }
}

TEST(QtCanvas, BoxFillsLightGreyAndFrameLeavesTheInside)
{
    CanvasImage target;
    {
        QtCanvas canvas(target.image, ProgramFont());
        // A box leaves out its second corner and a frame includes it. The box from 10 to 20 covers
        // pixels 10 to 19, so 20,20 stays white, while the frame from 40,10 to 50,20 paints the
        // corner at 50,20.
        canvas.DrawBox(10, 10, 20, 20, 1, Colour::Red);
        canvas.DrawFrame(40, 10, 50, 20, 1, Colour::Green);
    }
    EXPECT_TRUE(target.Is(10, 10, Colour::Red));
    EXPECT_TRUE(target.Is(19, 19, Colour::Red));
    EXPECT_EQ(target.At(20, 20), QColor(Qt::white));
    EXPECT_TRUE(target.Is(15, 15, Colour::LightGrey));
    // The frame closes through all four corners, its inside untouched.
    for (auto [x, y] : {std::pair{40, 10}, {50, 10}, {50, 20}, {40, 20}, {45, 20}})
        EXPECT_TRUE(target.Is(x, y, Colour::Green)) << x << "," << y;
    EXPECT_EQ(target.At(45, 15), QColor(Qt::white));
}

TEST(QtCanvas, ClipKeepsARepaintInsideItsRectangle)
{
    CanvasImage target;
    {
        // The clip covers x 3 to 636 and y 3 to 393. The first line lies wholly above it, and the
        // second crosses both sides, so the checks look at the last pixel inside and the first
        // outside on the left and right.
        QtCanvas canvas(target.image, ProgramFont(), QRect(3, 3, 634, 391));
        canvas.DrawLine(0, 1, 640, 1, LineStyle::Solid, 1, Colour::Red);
        canvas.DrawLine(0, 100, 640, 100, LineStyle::Solid, 1, Colour::Red);
    }
    EXPECT_EQ(target.At(100, 1), QColor(Qt::white));
    EXPECT_EQ(target.At(2, 100), QColor(Qt::white));
    EXPECT_TRUE(target.Is(3, 100, Colour::Red));
    EXPECT_TRUE(target.Is(636, 100, Colour::Red));
    EXPECT_EQ(target.At(637, 100), QColor(Qt::white));
}

TEST(QtCanvas, TextIsOpaqueOnLightGrey)
{
    CanvasImage target;
    {
        QtCanvas canvas(target.image, ProgramFont());
        canvas.DrawText(100, 100, "   ", Colour::Black);
        canvas.DrawText(100, 200, "44", Colour::Red);
    }
    // Blanks wipe what stood there.
    EXPECT_TRUE(target.Is(101, 102, Colour::LightGrey));
    // Where the strokes fall depends on the font, so the test searches a small area for at least
    // one pixel of full red instead of naming a place.
    bool red = false;
    for (int x = 100; x < 120; ++x)
        for (int y = 200; y < 215; ++y)
            red = red || target.Is(x, y, Colour::Red);
    EXPECT_TRUE(red);
}

} // namespace

namespace {

TEST(QtCanvas, DrawingTheSameTextOrBoxAgainChangesNoPixel)
{
    CanvasImage target;
    // Each call opens a new canvas on the same image, so the second paint lands on the finished
    // first one. Text that blended its edges with what lay beneath, without laying its ground
    // first, would grow darker here.
    auto paint = [&target] {
        QtCanvas canvas(target.image, ProgramFont());
        canvas.DrawText(100, 100, "Times 44 T", Colour::Navy);
        canvas.DrawBox(50, 50, 51, 56, 1, Colour::Purple);
        canvas.DrawBox(60, 50, 64, 53, 3, Colour::Red);
    };
    paint();
    const QImage once = target.image.copy();
    paint();
    EXPECT_EQ(target.image, once);
    // The box from 50,50 to 51,56 is one pixel across, so it is all outline: x 50 from y 50 to 55.
    // Its second corner is left out on both axes, which the two white checks confirm.
    EXPECT_TRUE(target.Is(50, 55, Colour::Purple));
    EXPECT_EQ(target.At(51, 55), QColor(Qt::white));
    EXPECT_EQ(target.At(50, 56), QColor(Qt::white));
}

} // namespace

namespace {

// The texts of a chart, drawn at even and odd positions, once rendered afresh and once
// from the shared cells (the first call renders a cell, the second copies it).
QImage TextsDrawn(qreal ratio, QRect clip, QtCanvas::Painting painting)
{
    QImage image(static_cast<int>(kCanvasWidth * ratio), static_cast<int>(kCanvasHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QtCanvas canvas(image, ProgramFont(), clip, painting);
    const std::pair<const char*, Colour> texts[] = {
        {"44", Colour::Black}, {"44", Colour::Red},   {"1995-03-08", Colour::Navy}, {"Times 44 T", Colour::Black},
        {" 7", Colour::Blue},  {"W", Colour::Purple}, {"'OVERDUE'", Colour::Black},
    };
    int row = 0;
    for (const auto& [text, colour] : texts) {
        // Each text goes to two places: x 100 gives (100, 100 + 20 * row), and x 101 gives (201,
        // 101 + 20 * row). At ratio 1.5 the first starts on a whole device pixel, 150, and the
        // second between two, 301.5, so both situations occur in one picture.
        for (int x : {100, 101})
            canvas.DrawText(x + (x - 100) * 100, 100 + row * 20 + (x - 100), text, colour);
        ++row;
    }
    return image;
}

TEST(QtCanvas, CachedTextDrawsExactlyThePixelsOfRenderedText)
{
    struct Case {
        const char* name;
        qreal ratio;
        QRect clip;
    };
    const QRect whole(0, 0, kCanvasWidth, kCanvasHeight);
    // A clip through the middle of the cells, across their rows and columns.
    const QRect cutting(110, 105, 93, 97);
    const Case cases[] = {
        {"whole canvas", 1.0, whole},
        {"clip cutting the cells", 1.0, cutting},
        {"ratio 2", 2.0, whole},
        {"ratio 2, clip cutting the cells", 2.0, cutting},
        {"ratio 1.5, partly cached", 1.5, whole},
        {"ratio 1.5, clip cutting the cells", 1.5, cutting},
    };
    for (const auto& c : cases) {
        // An empty cache is what makes the counts below mean something: the reference drawing must
        // leave it empty, and the first fast drawing must put cells in it. The second fast drawing
        // then finds those cells.
        TextCellCache::Shared().Clear();
        const QImage rendered = TextsDrawn(c.ratio, c.clip, QtCanvas::Painting::Reference);
        EXPECT_EQ(TextCellCache::Shared().Cells(), 0) << c.name;
        const QImage firstCached = TextsDrawn(c.ratio, c.clip, QtCanvas::Painting::Fast);
        EXPECT_GT(TextCellCache::Shared().Cells(), 0) << c.name;
        const QImage cached = TextsDrawn(c.ratio, c.clip, QtCanvas::Painting::Fast);
        EXPECT_TRUE(firstCached == rendered) << c.name << ": a newly rendered cell differs";
        EXPECT_TRUE(cached == rendered) << c.name << ": a copied cell differs";
        // Two blank images would also be equal, so this makes sure that at least one pixel was
        // drawn inside the clip.
        bool drawn = false;
        for (int y = 0; y < rendered.height() && !drawn; ++y)
            for (int x = 0; x < rendered.width() && !drawn; ++x)
                drawn = rendered.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_TRUE(drawn) << c.name;
    }
}

TEST(QtCanvas, TextCellsStayWithinTheirLimit)
{
    TextCellCache::Shared().Clear();
    CanvasImage target;
    {
        QtCanvas canvas(target.image, ProgramFont());
        // The number makes each text a new key, so no draw can reuse an earlier cell. Holding
        // fewer than 20000 cells afterwards shows that some were let go, and holding more than
        // none that the cache did not simply stay empty.
        for (int count = 0; count < 20000; ++count)
            canvas.DrawText(10, 10, "count " + std::to_string(count), Colour::Black);
    }
    EXPECT_GT(TextCellCache::Shared().Cells(), 0);
    EXPECT_LT(TextCellCache::Shared().Cells(), 20000);
    EXPECT_LE(TextCellCache::Shared().Bytes(), TextCellCache::kLimitBytes);
    // The newest cell is still there and still right.
    CanvasImage rendered;
    {
        // The reference canvas renders the text without the cache, which gives an independent
        // picture to hold the kept cell against.
        QtCanvas canvas(rendered.image, ProgramFont(), QRect(0, 0, kCanvasWidth, kCanvasHeight),
                        QtCanvas::Painting::Reference);
        canvas.DrawText(10, 10, "count 19999", Colour::Black);
    }
    CanvasImage cached;
    {
        QtCanvas canvas(cached.image, ProgramFont());
        canvas.DrawText(10, 10, "count 19999", Colour::Black);
    }
    EXPECT_TRUE(cached.image == rendered.image);
}

} // namespace

namespace {

// The dotted runs against one fill with a 2 x 2 checker texture anchored at the first
// point, painted straight into an image, at both ratios and under a clip through the runs.
TEST(QtCanvas, DottedRunsDrawThePixelsOfACheckerFill)
{
    struct Run {
        int x1, y1, x2, y2;
    };
    std::vector<Run> runs = {{10, 40, 621, 40}, {599, 57, 40, 57}, {33, 11, 33, 430}, {70, 400, 70, 3}, {5, 5, 6, 5}};
    // Every short length, both ways, across the clip's right edge.
    for (int length = 2; length <= 19; ++length) {
        runs.push_back({410, 250 + 2 * length, 410 + length, 250 + 2 * length});
        runs.push_back({410 + length, 251 + 2 * length, 410, 251 + 2 * length});
    }
    const QRect clip(20, 9, 400, 300);
    for (const qreal ratio : {1.0, 2.0}) {
        for (const QRect& area : {QRect(0, 0, kCanvasWidth, kCanvasHeight), clip}) {
            auto blank = [ratio] {
                QImage image(static_cast<int>(kCanvasWidth * ratio), static_cast<int>(kCanvasHeight * ratio),
                             QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::white);
                return image;
            };
            QImage drawn = blank();
            QImage expected = blank();
            {
                QtCanvas canvas(drawn, ProgramFont(), area);
                QPainter painter(&expected);
                painter.setClipRect(area);
                const QColor colour = QtCanvas::ToQColor(Colour::Magenta);
                // Coloured texels at 0,0 and 1,1 make every other pixel of any row or column
                // coloured, so one texture serves horizontal and vertical runs alike.
                QImage checker(2, 2, QImage::Format_ARGB32);
                checker.fill(Qt::transparent);
                checker.setPixelColor(0, 0, colour);
                checker.setPixelColor(1, 1, colour);
                for (const Run& run : runs) {
                    canvas.DrawLine(run.x1, run.y1, run.x2, run.y2, LineStyle::Dotted, 1, Colour::Magenta);
                    QBrush brush(checker);
                    // Moving the texture to the run's first point puts the coloured texel 0,0
                    // there, so the pattern starts with a dot even at an odd coordinate such as
                    // 599 or 33.
                    brush.setTransform(QTransform::fromTranslate(run.x1, run.y1));
                    // A QRect made from two points includes both, so it is first built over the
                    // whole run with its corners in ascending order, and the end point is trimmed
                    // off afterwards.
                    const QRect line(QPoint(std::min(run.x1, run.x2), std::min(run.y1, run.y2)),
                                     QPoint(std::max(run.x1, run.x2), std::max(run.y1, run.y2)));
                    const bool across = run.y1 == run.y2;
                    // Tells at which side of the rectangle the last point lies. From 10 to 621 the
                    // right side shrinks, leaving 10 to 620; from 599 to 40 the left side does,
                    // leaving 41 to 599.
                    const bool forwards = across ? run.x1 < run.x2 : run.y1 < run.y2;
                    // The last point is not drawn.
                    painter.fillRect(across ? line.adjusted(forwards ? 0 : 1, 0, forwards ? -1 : 0, 0)
                                            : line.adjusted(0, forwards ? 0 : 1, 0, forwards ? -1 : 0),
                                     brush);
                }
            }
            int differing = 0;
            QPoint first(-1, -1);
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                        if (differing++ == 0)
                            first = QPoint(x, y);
                    }
                }
            }
            EXPECT_EQ(differing, 0) << "ratio " << ratio << ", clip " << area.width() << 'x' << area.height()
                                    << ", first at " << first.x() << ',' << first.y();
        }
    }
}

} // namespace

namespace {

// Lines, boxes and frames of widths 1 to 4 in every direction, some running off the canvas,
// with a text and a picture drawn over and under them, once with the painter's fills and
// once with the fast ones.
// Erased first, the boxes drawn on untouched background, beside marks, and over them,
// must be what the painter's fills give.
enum class Background : std::uint8_t { White, Erased };

QImage FillsDrawn(qreal ratio, QRect clip, QtCanvas::Painting painting, Background background = Background::White)
{
    // Rounding gives 662 rows at ratio 1.5, because 441 * 1.5 is 661.5. The last device row is
    // then only half covered by the canvas, an edge that both ways of painting must treat alike.
    QImage image(qRound(kCanvasWidth * ratio), qRound(kCanvasHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QtCanvas canvas(image, ProgramFont(), clip, painting);
    // The order of these calls is the point of the scene: marks are laid down before some shapes
    // so that those land on them, while others find clean ground. Swapping lines would keep a
    // valid picture but lose the situation being compared.
    if (background == Background::Erased) {
        canvas.Erase();
        canvas.DrawBox(1, 1, 637, 439, 3, Colour::Red);
        canvas.DrawBox(20, 200, 140, 370, 5, Colour::Blue);
        // The black line stands at x 150 and the next box starts at 151, so box and mark touch
        // without the line running through the box's inside.
        canvas.DrawLine(150, 210, 150, 300, LineStyle::Solid, 1, Colour::Black);
        canvas.DrawBox(151, 200, 260, 370, 5, Colour::Blue);
        // The text is drawn first and the green box laid over it, so the box's light grey inside
        // has to wipe the digits out.
        canvas.DrawText(45, 382, "17", Colour::Black);
        canvas.DrawBox(40, 380, 90, 395, 1, Colour::Green);
        canvas.DrawBox(30, 205, 130, 300, 2, Colour::Navy);
        // Boxes inside a frame: one on untouched background, one over a mark.
        canvas.DrawFrame(270, 195, 420, 375, 3, Colour::Magenta);
        canvas.DrawBox(275, 200, 345, 370, 3, Colour::Cyan);
        canvas.DrawLine(360, 250, 390, 250, LineStyle::Solid, 2, Colour::Black);
        // This box covers the line just drawn at y 250, where the cyan box to its left met none.
        // The inside must therefore be filled here even if it could be left alone there.
        canvas.DrawBox(350, 200, 415, 370, 4, Colour::Cyan);
        canvas.DrawBox(280, 380, 300, 390, 1, Colour::LightGrey);
        canvas.DrawBox(35, 378, 60, 392, 1, Colour::LightGrey); // over the text and the green box
        // Light grey frames: on untouched ground, beside a line, across it, around a text.
        canvas.DrawFrame(430, 200, 450, 230, 3, Colour::LightGrey);
        canvas.DrawLine(460, 200, 460, 230, LineStyle::Solid, 1, Colour::Black);
        canvas.DrawFrame(463, 200, 480, 230, 3, Colour::LightGrey);
        // This frame spans x 456 to 466 and so crosses the black line at 460, while the one before
        // starts at 463 and only stands beside it. The inside of a frame is not filled, so the
        // part of the line within it must survive.
        canvas.DrawFrame(456, 205, 466, 215, 3, Colour::LightGrey);
        canvas.DrawText(488, 207, "17", Colour::Black);
        canvas.DrawFrame(485, 204, 505, 222, 3, Colour::LightGrey);
        canvas.DrawFrame(484, 203, 506, 223, 1, Colour::LightGrey);
    }
    canvas.DrawPicture(60, 150, Picture::TitlePicture);
    for (int width = 1; width <= 4; ++width) {
        // Each width gets its own offset, 40, 80, 120 or 160, so the four groups are spread over
        // the canvas. Some shapes overlap the neighbouring group, and later ones must cover
        // earlier ones in the same way in both pictures.
        const int at = width * 40;
        canvas.DrawLine(at, 5, at + 97, 5, LineStyle::Solid, width, Colour::Red);
        canvas.DrawLine(at + 97, 9, at, 9, LineStyle::Solid, width, Colour::Blue);
        canvas.DrawLine(at, 20, at, 121, LineStyle::Solid, width, Colour::Green);
        canvas.DrawLine(at + 5, 121, at + 5, 20, LineStyle::Solid, width, Colour::Navy);
        // Starts left of the canvas and ends right of it. For widths 1 to 3 the row is 340, 380 or
        // 420; for width 4 it is 460, wholly below the canvas, where nothing may be written.
        canvas.DrawLine(-10, at + 300, 700, at + 300, LineStyle::Solid, width, Colour::Magenta);
        // The vertical counterpart, crossing the top and bottom edges. At width 4 the column is
        // 660, wholly right of the canvas.
        canvas.DrawLine(at + 500, -5, at + 500, 460, LineStyle::Solid, width, Colour::Purple);
        canvas.DrawText(at, 30, "44", Colour::Black);
        canvas.DrawLine(at - 3, 34, at + 30, 34, LineStyle::Solid, width, Colour::Red);
        canvas.DrawBox(at + 200, 20, at + 201, 27, width, Colour::Purple); // all outline
        canvas.DrawBox(at + 200, 40, at + 233, 71, width, Colour::Red);
        canvas.DrawBox(at + 200, 100, at + 203, 102, width, Colour::Blue);
        canvas.DrawBox(-1, at + 150, 30, at + 160, width, Colour::Green);
        canvas.DrawFrame(at + 300, 20, at + 331, 61, width, Colour::Magenta);
        canvas.DrawFrame(at + 300, 130, at + 301, 131, width, Colour::Navy);
        // The frame runs along the outermost pixels, so pens wider than 1 spill over the canvas
        // edge and have to be cut there.
        canvas.DrawFrame(0, 0, kCanvasWidth - 1, kCanvasHeight - 1, width, Colour::Black);
        // The corners are given in reverse order here. The three frames after it go on to no
        // width, no height and a single point, where opposite sides fall on top of each other.
        canvas.DrawFrame(at + 331, 100, at + 300, 70, width, Colour::Green);
        canvas.DrawFrame(at + 310, 110, at + 310, 125, width, Colour::Red);
        canvas.DrawFrame(at + 330, 112, at + 318, 112, width, Colour::Red);
        canvas.DrawFrame(at + 336, 118, at + 336, 118, width, Colour::Blue);
        // Only the width 1 frame begins on the canvas, at x 630. The others begin at 670 or more
        // and must leave no trace.
        canvas.DrawFrame(at + 590, 430, at + 650, 460, width, Colour::Navy);
        canvas.DrawText(at + 205, 45, "Times", Colour::Navy);
        // Slanted lines in several slopes and directions follow, among them a wide dotted one, an
        // exact diagonal of 40 by 40 and one that moves a single pixel sideways over 40 rows.
        canvas.DrawLine(at - 50, 200, at + 150, 260, LineStyle::Solid, width, Colour::Orange);
        canvas.DrawLine(at + 150, 330, at + 10, 90, LineStyle::Dotted, width, Colour::Maroon);
        canvas.DrawLine(at + 20, 380, at + 60, 150, LineStyle::Solid, width, Colour::Green);
        canvas.DrawLine(at + 150, 275, at - 40, 215, LineStyle::Solid, width, Colour::Navy);
        canvas.DrawLine(at + 100, 100, at + 60, 140, LineStyle::Solid, width, Colour::Blue);
        canvas.DrawLine(at + 61, 160, at + 62, 200, LineStyle::Solid, width, Colour::Red);
        canvas.DrawLine(-30, 420 + width, 700, 446, LineStyle::Solid, width, Colour::Purple);
    }
    // The first picture was drawn under the shapes and this one goes over them, so a picture is
    // compared both as ground and as cover.
    canvas.DrawPicture(250, 280, Picture::TitlePicture);
    return image;
}

TEST(QtCanvas, DirectFillsGiveExactlyThePixelsOfThePaintersFills)
{
    // A clip through the marks, and one on odd coordinates, off the whole pixels at ratio 1.5.
    const QRect clips[] = {QRect(0, 0, kCanvasWidth, kCanvasHeight), QRect(ChartArea::kLeft, ChartArea::kTop, 634, 391),
                           QRect(45, 7, 251, 311), QRect(43, 3, 333, 99)};
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        for (const QRect& clip : clips) {
            for (const Background background : {Background::White, Background::Erased}) {
                // Three ratios, four clips and two backgrounds make 24 comparisons. At ratio 1.5
                // the clip at 45,7 starts at 67.5,10.5 in device pixels, so its left and top edges
                // split a pixel. The reference image is the expected one.
                const QImage painted = FillsDrawn(ratio, clip, QtCanvas::Painting::Reference, background);
                const QImage direct = FillsDrawn(ratio, clip, QtCanvas::Painting::Fast, background);
                int differing = 0;
                QPoint first(-1, -1);
                for (int y = 0; y < painted.height(); ++y) {
                    for (int x = 0; x < painted.width(); ++x) {
                        if (painted.pixel(x, y) != direct.pixel(x, y) && differing++ == 0)
                            first = QPoint(x, y);
                    }
                }
                EXPECT_EQ(differing, 0) << "ratio " << ratio << ", clip " << clip.x() << ',' << clip.y() << ' '
                                        << clip.width() << 'x' << clip.height() << ", first at " << first.x() << ','
                                        << first.y() << (background == Background::Erased ? ", erased" : "");
            }
        }
    }
}

} // namespace

namespace {

// A chart's labels: one-character texts at a 13-pixel pitch in two rows whose cells
// overlap by a row, with light grey gaps between the columns.
enum class Under : std::uint8_t { Nothing, MarkInAGap, NotErased };

QImage LabelRowDrawn(qreal ratio, QRect clip, QtCanvas::Painting painting, Under under)
{
    QImage image(qRound(kCanvasWidth * ratio), qRound(kCanvasHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QtCanvas canvas(image, ProgramFont(), clip, painting);
    if (under != Under::NotErased)
        canvas.Erase();
    // The mark is the single pixel 115,370. Column 5 starts at x 105 and column 6 at 118, so it
    // sits between two digits, where a copied row of labels would paint over it but the single
    // texts do not reach.
    if (under == Under::MarkInAGap)
        canvas.DrawLine(13 * 5 + 50, 370, 13 * 5 + 51, 370, LineStyle::Solid, 1, Colour::Black);
    // The labels are built from pieces of this string. Being static, it stays in place for as long
    // as any view of it is in use.
    static constexpr std::string_view kDigits = "0123456789";
    std::vector<PlacedText> labels;
    for (int number = 1; number <= 44; ++number) {
        const Colour colour = number == 17 ? Colour::Yellow : Colour::Maroon;
        // The tens digit goes in the upper row and the units digit in the lower: 17 gives 1 above
        // 7, both at x 261. Numbers below 10 get a blank on top, so both rows have 44 cells. Only
        // 17 is yellow, which makes the row one of mixed colours.
        labels.push_back({13 * number + 40, 363, number < 10 ? " " : kDigits.substr(number / 10, 1), colour});
        labels.push_back({13 * number + 40, 376, kDigits.substr(number % 10, 1), colour});
    }
    // The 88 texts go in as one call, which is what lets the canvas keep and copy them as a single
    // row.
    canvas.DrawTexts(labels);
    return image;
}

// The first paint keeps the row, the next ones copy it where its area is still light grey
// from the erase; a mark under it, no erase, or a clip through it draws the texts one by one.
TEST(QtCanvas, RowOfTextsDrawsExactlyThePixelsOfItsTexts)
{
    const QRect whole(0, 0, kCanvasWidth, kCanvasHeight);
    const QRect cutting(100, 370, 200, 50);
    struct Case {
        const char* name;
        qreal ratio;
        QRect clip;
        qsizetype rows; // kept after the first paint
    };
    // At ratio 1.5 the label for 1 starts at 53 * 1.5 = 79.5, between device pixels, so no row is
    // kept. The cutting clip covers x 100 to 299 from y 370 down, which leaves the upper cells
    // incomplete, and again none is kept.
    const Case cases[] = {
        {"ratio 1", 1.0, whole, 1},
        {"ratio 2", 2.0, whole, 1},
        {"ratio 1.5: texts one by one", 1.5, whole, 0},
        {"clip through the row", 1.0, cutting, 0},
        {"ratio 2, clip through the row", 2.0, cutting, 0},
    };
    for (const auto& c : cases) {
        // The cache is cleared once per case and not per ground. The row kept on untouched ground
        // is therefore at hand when the marked and unerased grounds are painted, where copying it
        // would give wrong pixels.
        TextCellCache::Shared().Clear();
        for (const Under under : {Under::Nothing, Under::MarkInAGap, Under::NotErased}) {
            const QImage rendered = LabelRowDrawn(c.ratio, c.clip, QtCanvas::Painting::Reference, under);
            const QImage first = LabelRowDrawn(c.ratio, c.clip, QtCanvas::Painting::Fast, under);
            // The count is checked right after the first fast paint on clean ground, which shows
            // that this paint, and not a later one, kept the row.
            if (under == Under::Nothing) {
                EXPECT_EQ(TextCellCache::Shared().Rows(), c.rows) << c.name;
            }
            const QImage again = LabelRowDrawn(c.ratio, c.clip, QtCanvas::Painting::Fast, under);
            EXPECT_TRUE(first == rendered) << c.name << ", under " << static_cast<int>(under) << ": first paint";
            EXPECT_TRUE(again == rendered) << c.name << ", under " << static_cast<int>(under) << ": second paint";
        }
        // A full paint of the whole row: the clip cuts nothing away from the rendered one.
        EXPECT_EQ(TextCellCache::Shared().Rows(), c.rows) << c.name << ": no row is kept from a partial area";
    }
}

// Texts with blank margins, on ground left light grey by the erase or drawn on before:
// a line through a margin, a box under a blank text, a text drawn over another.
enum class Ground : std::uint8_t { Erased, DrawnOn };

QImage PaddedTextsDrawn(qreal ratio, QRect clip, QtCanvas::Painting painting, Ground ground)
{
    QImage image(qRound(kCanvasWidth * ratio), qRound(kCanvasHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QtCanvas canvas(image, ProgramFont(), clip, painting);
    canvas.Erase();
    if (ground == Ground::DrawnOn) {
        // Runs through the leading blanks of the text drawn later at 20,100. Those blanks are
        // opaque, so the line must disappear beneath them, which copying just the ink would not
        // achieve.
        canvas.DrawLine(20, 106, 60, 106, LineStyle::Solid, 1, Colour::Red);
        canvas.DrawLine(300, 100, 300, 140, LineStyle::Solid, 2, Colour::Blue);
        canvas.DrawBox(385, 102, 400, 110, 1, Colour::Yellow);
        // The third row of texts is drawn at y 100 + 2 * 70 = 240 and begins with a text of eight
        // blanks at this very place. The red 12 must be wiped out although the new cell has no ink
        // at all.
        canvas.DrawText(20, 240, "12     ", Colour::Red);
    }
    const std::pair<const char*, Colour> texts[][2] = {
        {{"      Wednesday April  2, 1997", Colour::Yellow}, {"        April  1997        ", Colour::Black}},
        {{"44", Colour::Blue}, {" 7 ", Colour::Maroon}},
        {{"        ", Colour::Black}, {"Times 44 T   ", Colour::Navy}},
        {{"     7", Colour::Black}, {"'OVERDUE'", Colour::Purple}},
    };
    for (std::size_t row = 0; row < std::size(texts); ++row) {
        for (int place = 0; place < 2; ++place) {
            const auto& [text, colour] = texts[row][place];
            canvas.DrawText(20 + place * 260, 100 + static_cast<int>(row) * 70, text, colour);
        }
    }
    return image;
}

// Where a cell lands on the erase's light grey, its blank margins are there already and
// only its ink is copied; on ground drawn on, or through the painter, it is copied whole.
TEST(QtCanvas, TextOnLightGroundGivesThePixelsOfRenderedText)
{
    const QRect whole(0, 0, kCanvasWidth, kCanvasHeight);
    const QRect cutting(60, 104, 400, 180); // through cells and their margins
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        for (const QRect& clip : {whole, cutting}) {
            for (const Ground ground : {Ground::Erased, Ground::DrawnOn}) {
                // Clearing for each combination makes the first fast drawing render its cells
                // afresh and leaves the second one to copy them.
                TextCellCache::Shared().Clear();
                const QImage rendered = PaddedTextsDrawn(ratio, clip, QtCanvas::Painting::Reference, ground);
                const QImage first = PaddedTextsDrawn(ratio, clip, QtCanvas::Painting::Fast, ground);
                const QImage again = PaddedTextsDrawn(ratio, clip, QtCanvas::Painting::Fast, ground);
                const std::string name = "ratio " + QString::number(ratio).toStdString()
                                         + (clip == whole ? "" : ", clip cutting")
                                         + (ground == Ground::Erased ? ", erased" : ", drawn on");
                EXPECT_TRUE(first == rendered) << name << ": first paint";
                EXPECT_TRUE(again == rendered) << name << ": cells copied";
            }
        }
    }
}

// The ink of a cell is the bounding rectangle of what is not its ground.
TEST(TextCellCache, InkIsTheRectangleOfWhatIsNotTheGround)
{
    const QRgb ground = qRgb(192, 192, 192);
    struct Case {
        const char* name;
        std::vector<QPoint> inked;
        QRect ink;
    };
    // The comparison is of exact coordinates, so a blank image has to give the default QRect and
    // not just some empty rectangle. Two far corners give the whole 10 x 5 area, as the rectangle
    // is the bounds of the ink and not its amount.
    const Case cases[] = {
        {"blank", {}, QRect()},
        {"one pixel", {{3, 2}}, QRect(3, 2, 1, 1)},
        {"corners", {{0, 0}, {9, 4}}, QRect(0, 0, 10, 5)},
        {"first and last column, one row", {{0, 3}, {9, 3}}, QRect(0, 3, 10, 1)},
        {"a column", {{5, 1}, {5, 2}, {5, 4}}, QRect(5, 1, 1, 4)},
    };
    for (const auto& c : cases) {
        QImage image(10, 5, QImage::Format_RGB32);
        image.fill(ground);
        // The ink differs from the ground by one step of blue, so any difference counts and not
        // just a clearly visible one.
        for (const QPoint& at : c.inked)
            image.setPixel(at, qRgb(192, 192, 193));
        EXPECT_EQ(TextCellCache::InkOf(image, ground), c.ink) << c.name;
    }
    // With 8-bit pixels the result must be the whole rectangle. The image is left unfilled because
    // its depth alone decides this.
    QImage other(4, 4, QImage::Format_Indexed8);
    EXPECT_EQ(TextCellCache::InkOf(other, ground), other.rect()) << "another depth is all ink";
}

} // namespace

namespace {

// A diagonal paints the stamps of its steps one pixel across, drawn one by one: a graph
// may draw a run of such steps as one line.
TEST(QtCanvas, DiagonalPaintsThePixelsOfItsSteps)
{
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        for (const int width : {1, 2, 4}) {
            auto blank = [ratio] {
                QImage image(qRound(kCanvasWidth * ratio), qRound(kCanvasHeight * ratio), QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::white);
                return image;
            };
            QImage whole = blank();
            QImage steps = blank();
            {
                QtCanvas canvas(whole, ProgramFont());
                // The long lines make 40 steps down and right, and 20 up and left. A single step
                // paints just the stamp of its own start, since last points are left out, so the
                // pieces end with the stamp at 46,259, which is also where the long line stops.
                canvas.DrawLine(7, 220, 47, 260, LineStyle::Solid, width, Colour::Red);
                canvas.DrawLine(300, 100, 280, 80, LineStyle::Solid, width, Colour::Red);
            }
            {
                QtCanvas canvas(steps, ProgramFont());
                for (int step = 0; step < 40; ++step)
                    canvas.DrawLine(7 + step, 220 + step, 8 + step, 221 + step, LineStyle::Solid, width, Colour::Red);
                for (int step = 0; step < 20; ++step)
                    canvas.DrawLine(300 - step, 100 - step, 299 - step, 99 - step, LineStyle::Solid, width,
                                    Colour::Red);
            }
            EXPECT_TRUE(whole == steps) << "ratio " << ratio << ", width " << width;
        }
    }
}

} // namespace

namespace {

// The colour carries a number that tells cells apart. RGB32 holds an opaque top byte, so the
// number has to be read back through the mask 0xffffff.
QImage OnePixel(int value)
{
    QImage image(1, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, static_cast<QRgb>(value));
    return image;
}

// Short texts are found again through a small table in front of the hash: each key
// still finds its own cell, and never one that Clear or a full cache let go.
TEST(TextCellCache, FindGivesTheCellOfExactlyItsKeyAndNothingLetGo)
{
    // A cache of its own keeps cells from other tests, and their memory use, out of these checks.
    TextCellCache cells;
    // The texts are chosen to be easily confused: the same characters in another order, a
    // difference in the last of eight characters, one text that begins with another, and a zero
    // byte after the 1, which a comparison stopping at zero would take for plain "1".
    const std::string texts[] = {"1", " 1", "1 ", "12345678", "12345679", "123456789", std::string("1\0", 2), "Mon"};
    const QRgb colours[] = {qRgb(0, 0, 128), qRgb(128, 0, 0)};
    struct Kept {
        std::string text;
        QRgb colour;
        int rendering;
        int value;
    };
    // Eight texts, two colours and two renderings give 32 keys, numbered 1 to 32 by the size of
    // the list before each is added.
    std::vector<Kept> kept;
    for (const std::string& text : texts)
        for (const QRgb colour : colours)
            for (const int rendering : {0, 1})
                kept.push_back({text, colour, rendering, static_cast<int>(kept.size()) + 1});
    for (const Kept& key : kept)
        ASSERT_NE(cells.Insert(key.text, key.colour, key.rendering, OnePixel(key.value), 0), nullptr);
    // Repeating the lookups puts the table in front to use: a later round can be answered from
    // what an earlier one left there. The absent text and the absent rendering are asked for
    // between rounds, when near matches are present.
    for (int round = 0; round < 3; ++round) {
        for (const Kept& key : kept) {
            const TextCellCache::Cell* cell = cells.Find(key.text, key.colour, key.rendering);
            ASSERT_NE(cell, nullptr) << key.text << ", round " << round;
            EXPECT_EQ(static_cast<int>(cell->pixels.pixel(0, 0) & 0xffffffu), key.value)
                << key.text << ", round " << round;
        }
        EXPECT_EQ(cells.Find("2", colours[0], 0), nullptr);
        EXPECT_EQ(cells.Find("1", colours[0], 2), nullptr);
    }
    cells.Clear();
    for (const Kept& key : kept)
        EXPECT_EQ(cells.Find(key.text, key.colour, key.rendering), nullptr) << key.text << " after Clear";

    // A cell found often, then pushed out by larger ones, is not found any more.
    ASSERT_NE(cells.Insert("44", colours[0], 0, OnePixel(7), 0), nullptr);
    // Repeated finds give the small table every chance to remember this cell, so the check after
    // the large inserts would catch an entry left behind there.
    for (int round = 0; round < 3; ++round)
        ASSERT_NE(cells.Find("44", colours[0], 0), nullptr);
    // At four bytes per pixel this is 1024 * 1024 * 4 bytes. The three inserts together ask for 12
    // MiB, which the test counts on being enough to push the small cell out. The pixels are never
    // read, so they stay unfilled.
    const QImage large(1024, 1024, QImage::Format_RGB32); // 4 MiB
    for (int count = 0; count < 3; ++count)
        cells.Insert("large " + std::to_string(count), colours[0], 0, large, 0);
    EXPECT_EQ(cells.Find("44", colours[0], 0), nullptr);
    EXPECT_LE(cells.Bytes(), TextCellCache::kLimitBytes);
}

} // namespace
