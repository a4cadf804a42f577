// Runs with a font configuration that holds no font (set before the application
// starts), so every text is drawn by the program's embedded faces, as on a machine
// without DejaVu of its own.

#include "render/EmbeddedFonts.h"
#include "render/ProgramResources.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

#include <map>
#include <string>
#include <vector>

namespace {

// The glyph count is the big-endian 16-bit value at offset 4 of the font's maxp table. A missing
// or too short table gives 0, which the test rejects before it compares counts.
int GlyphCount(const QFont& font)
{
    const QByteArray maxp = QRawFont::fromFont(font).fontTable("maxp");
    return maxp.size() < 6 ? 0 : qFromBigEndian<quint16>(maxp.constData() + 4);
}

struct Face {
    const char* name;
    int pixels;
    bool bold;
};
// The view texts, the dialog texts and the About box's bold line.
constexpr Face kFaces[] = {{"views", 12, false}, {"dialogs", 13, false}, {"bold", 13, true}};
constexpr qreal kRatios[] = {1.0, 1.5, 2.0};

// Asks for the program font anew at each call, so that pictures drawn after the switch use the
// whole faces and not a font kept from before.
QFont FontOf(const Face& face)
{
    QFont font = ProgramFont();
    font.setPixelSize(face.pixels);
    font.setBold(face.bold);
    return font;
}

// The drawn pixels' digest, with the picture's size.
QByteArray Drawn(const QString& text, const QFont& font, qreal ratio)
{
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 2 * metrics.height(), 2 * metrics.height());
    // The image has size times ratio real pixels, while the painter goes on working in logical
    // units. At ratio 1.5 the same text is thus drawn with finer detail, not at another place.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels, so without the fill the digest would differ from
    // run to run.
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(QPoint(metrics.height(), metrics.ascent() + metrics.height() / 2), text);
    painter.end();
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    // The size is part of the result, so a change in the text's measured width or height can show
    // up even apart from the pixels.
    return digest.result() + QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height());
}

// Every character the cut-down faces hold, alone, and every ordered pair of them side
// by side (so kerning shows), in runs of a few dozen characters.
std::vector<QString> Texts(const QList<uint>& kept)
{
    std::vector<QString> texts;
    for (const uint character : kept)
        texts.push_back(QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1));
    constexpr int kRun = 64;
    // The run alternates the first character with the others: for a with a, b, c it reads a a a b
    // a c a. Both a-b and b-a therefore stand side by side. Closing a run with the first
    // character, and opening the next with it, keeps the pairs whole where a run is split.
    for (const uint first : kept) {
        QList<uint> run;
        for (const uint second : kept) {
            run.append({first, second});
            if (run.size() >= kRun) {
                run.append(first);
                texts.push_back(QString::fromUcs4(reinterpret_cast<const char32_t*>(run.constData()), run.size()));
                run = {first};
            }
        }
        run.append(first);
        texts.push_back(QString::fromUcs4(reinterpret_cast<const char32_t*>(run.constData()), run.size()));
    }
    return texts;
}

} // namespace

TEST(EmbeddedFonts, TheCutDownFacesDrawEveryCharacterTheyKeepAsTheWholeFacesDo)
{
    // The order matters: the cut-down faces must still be in use here, since their pictures are
    // taken first and compared with those of the whole faces after the switch.
    ASSERT_FALSE(EmbeddedFonts::Whole());
    const QFont start = ProgramFont();
    const int startGlyphs = GlyphCount(start);
    ASSERT_GT(startGlyphs, 0);
    ASSERT_LT(startGlyphs, 1000) << "not drawn by the cut-down face: a font of the system's is in sight";
    const QRawFont raw = QRawFont::fromFont(start);
    // Collected from the cut-down face itself, so the comparison covers just what that face can
    // draw. Control characters are left out.
    QList<uint> kept;
    for (uint character = 0x20; character <= 0xFFFF; ++character)
        if (QChar::category(character) != QChar::Other_Control && raw.supportsCharacter(character))
            kept.push_back(character);
    ASSERT_GE(kept.size(), 190);
    const std::vector<QString> texts = Texts(kept);

    // Digests are kept instead of images, under a key of face, ratio and text index.
    std::map<std::string, QByteArray> before;
    for (const Face& face : kFaces)
        for (const qreal ratio : kRatios)
            for (std::size_t index = 0; index < texts.size(); ++index)
                before[std::string(face.name) + std::to_string(ratio) + "/" + std::to_string(index)] =
                    Drawn(texts[index], FontOf(face), ratio);

    // Line ends and the kept characters need nothing more; a Cyrillic name does.
    EmbeddedFonts::Cover(QStringLiteral("Draws will not be saved\n\"/home/user/x\" (No space left on device)"));
    EXPECT_FALSE(EmbeddedFonts::Whole());
    EmbeddedFonts::Cover(QStringLiteral("/home/\u0416\u0435\u043D\u044F/draws.txt"));
    ASSERT_TRUE(EmbeddedFonts::Whole());
    const int wholeGlyphs = GlyphCount(ProgramFont());
    // A tenfold glyph count shows that the font really changed; without it, equal pictures could
    // come from the same faces drawn twice.
    EXPECT_GT(wholeGlyphs, 10 * startGlyphs) << "the whole faces did not take the cut-down ones' place";
    EXPECT_TRUE(QRawFont::fromFont(ProgramFont()).supportsCharacter(0x0416U));

    int different = 0;
    for (const Face& face : kFaces)
        for (const qreal ratio : kRatios)
            for (std::size_t index = 0; index < texts.size(); ++index) {
                // Must be built exactly as in the first pass, or the lookup would insert an empty
                // digest and count a difference.
                const std::string key = std::string(face.name) + std::to_string(ratio) + "/" + std::to_string(index);
                // The counter goes up for every differing picture, but just the first ten are
                // reported one by one.
                if (Drawn(texts[index], FontOf(face), ratio) != before[key] && ++different <= 10)
                    ADD_FAILURE() << face.name << " at " << ratio << ": \"" << texts[index].toStdString() << "\"";
            }
    EXPECT_EQ(different, 0);
}

// The test needs its own main because both variables must be set before QApplication starts up the
// platform and its fonts. A platform chosen by the caller is kept; the font configuration is
// always replaced.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", LOTTO_NO_FONTS_CONF);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
