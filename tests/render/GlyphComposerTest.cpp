#include "render/GlyphComposer.h"
#include "render/ProgramResources.h"
#include "render/QtCanvas.h"
#include "render/TextCellCache.h"

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

bool Ligature(char first, char second)
{
    return first == 'f' && (second == 'f' || second == 'i' || second == 'l');
}

std::vector<char> PrintableCharacters()
{
    std::vector<char> characters;
    for (char character = ' '; character <= '~'; ++character)
        characters.push_back(character);
    return characters;
}

// Qt's own cells, from the reference canvas, beside the composer's, at one ratio.
class Cells {
public:
    explicit Cells(qreal ratio)
        : m_image(static_cast<int>(kCanvasWidth * ratio), static_cast<int>(kCanvasHeight * ratio), QImage::Format_RGB32)
    {
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(Qt::white);
        m_how = {ProgramFont(), ratio, m_image.format(), m_image.dotsPerMeterX(), m_image.dotsPerMeterY()};
        m_rendering = TextCellCache::Shared().RenderingNumber(m_how);
        // The first text a canvas keeps checks the composer on this rendering.
        QtCanvas(m_image, ProgramFont()).DrawText(0, 0, "44", Colour::Black);
        m_canvas.emplace(m_image, ProgramFont(), QRect(0, 0, kCanvasWidth, 40), QtCanvas::Painting::Reference);
    }

    QImage Composed(const std::string& text, QRgb colour)
    {
        return GlyphComposer::Shared().Compose(m_rendering, m_how, text, colour);
    }

    // Qt's cell of the text: its advance wide, the font's height high, at the top left.
    QImage Rendered(const std::string& text, Colour colour, QSize device)
    {
        m_canvas->DrawText(0, 0, text, colour);
        return m_image.copy(QRect(QPoint(0, 0), device));
    }

    std::vector<int> PenPositions(const std::string& text)
    {
        return GlyphComposer::Shared().PenPositions(m_rendering, m_how, text);
    }

    int Rendering() const { return m_rendering; }

private:
    QImage m_image;
    TextCellCache::Rendering m_how;
    int m_rendering = 0;
    std::optional<QtCanvas> m_canvas;
};

// Every two printable characters, alone and between wide or overhanging neighbours, and
// at a ratio of one and a half each at both of its pen phases, composed as Qt paints
// them, in two colours. A text the composer declines goes to Qt, so what is checked is
// that what it composes is exact, and that it declines few of the texts whose cell lies
// on whole device pixels.
TEST(GlyphComposer, ComposesQtsOwnCellOfEveryTwoCharactersAtEveryRatio)
{
    const std::vector<char> characters = PrintableCharacters();
    const std::pair<Colour, QRgb> colours[] = {{Colour::Black, qRgb(0, 0, 0)},
                                               {Colour::Red, QtCanvas::ToQColor(Colour::Red).rgb()}};
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        Cells cells(ratio);
        ASSERT_EQ(GlyphComposer::Shared().Checked(cells.Rendering()), GlyphComposer::Check::Exact) << ratio;
        for (const auto& [colour, rgb] : colours) {
            int tried = 0;
            int composed = 0;
            const std::pair<std::string, std::string> around[] = {{"", ""}, {"!", ""}, {"W", "W"}, {"/", "j"}};
            for (const auto& [before, after] : around) {
                if (before == "!" && ratio != 1.5)
                    continue;
                for (const char first : characters) {
                    for (const char second : characters) {
                        if (Ligature(first, second))
                            continue;
                        std::string text = before;
                        text += {first, second};
                        text += after;
                        // A cell off the whole device pixels is never kept, so never composed.
                        const std::vector<int> pens = cells.PenPositions(text);
                        if (!pens.empty() && pens.back() * ratio != std::floor(pens.back() * ratio))
                            continue;
                        ++tried;
                        const QImage cell = cells.Composed(text, rgb);
                        if (cell.isNull())
                            continue;
                        ++composed;
                        const QImage rendered = cells.Rendered(text, colour, cell.size());
                        ASSERT_TRUE(cell == rendered) << "ratio " << ratio << " '" << text << "'";
                    }
                }
            }
            EXPECT_GT(composed, tried * 95 / 100) << "ratio " << ratio << ": " << composed << " of " << tried;
        }
    }
}

// The glyphs and pen positions Qt's shaping gives every three printable characters (but
// the ligatures) are the font's own glyphs at the composer's pen positions. Each string
// holds one pair followed by every third character in turn, so it has every triple
// starting with that pair, and with its second or third character.
TEST(GlyphComposer, PlacesTheGlyphsOfEveryThreeCharactersWhereQtShapesThem)
{
    const std::vector<char> characters = PrintableCharacters();
    Cells cells(1.0);
    const QRawFont raw = QRawFont::fromFont(ProgramFont());
    for (const char first : characters) {
        for (const char second : characters) {
            if (Ligature(first, second))
                continue;
            std::string text;
            for (const char third : characters) {
                if (!Ligature(second, third) && !Ligature(third, first))
                    text += {first, second, third};
            }
            const QString qtext = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
            QTextLayout layout(qtext, ProgramFont());
            LayOutOneLine(layout);
            QList<quint32> glyphs;
            QList<QPointF> positions;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                glyphs += run.glyphIndexes();
                positions += run.positions();
            }
            const std::vector<int> pens = cells.PenPositions(text);
            ASSERT_EQ(pens.size(), text.size() + 1) << text;
            ASSERT_EQ(glyphs, raw.glyphIndexesForString(qtext)) << text;
            ASSERT_EQ(positions.size(), static_cast<qsizetype>(text.size())) << text;
            for (std::size_t index = 0; index < text.size(); ++index)
                ASSERT_EQ(positions[static_cast<qsizetype>(index)].x(), pens[index]) << text << " at " << index;
            ASSERT_EQ(qRound(layout.lineAt(0).horizontalAdvance()), pens.back()) << text;
        }
    }
}

TEST(GlyphComposer, ARenderingThatFailedItsCheckComposesNothing)
{
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    image.setDotsPerMeterX(image.dotsPerMeterX() + 1); // a rendering of its own
    const TextCellCache::Rendering how{ProgramFont(), 1.0, image.format(), image.dotsPerMeterX(),
                                       image.dotsPerMeterY()};
    const int rendering = TextCellCache::Shared().RenderingNumber(how);
    GlyphComposer& composer = GlyphComposer::Shared();
    EXPECT_FALSE(composer.Compose(rendering, how, "44", qRgb(0, 0, 0)).isNull());
    composer.SetChecked(rendering, false);
    EXPECT_TRUE(composer.Compose(rendering, how, "44", qRgb(0, 0, 0)).isNull());
    EXPECT_EQ(composer.Checked(rendering), GlyphComposer::Check::Off);
}

} // namespace
