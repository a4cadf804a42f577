#include "render/EmbeddedFonts.h"
#include "render/ProgramResources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRawFont>

// The system here has DejaVu of its own; the texts must still be drawn by the faces
// the program carries, which no system font can stand in for.
TEST(ProgramFont, IsDrawnByTheEmbeddedFacesWhateverFontsTheSystemHas)
{
    struct Case {
        const char* name;
        int pixels;
        bool bold;
        const char* embedded;
    };
    const Case cases[] = {{"views", 12, false, ":/lotto/VelmoraLottoSans-Start.ttf"},
                          {"dialogs", 13, false, ":/lotto/VelmoraLottoSans-Start.ttf"},
                          {"About box", 13, true, ":/lotto/VelmoraLottoSans-Bold-Start.ttf"}};
    for (const Case& test : cases) {
        QFont font = ProgramFont();
        font.setPixelSize(test.pixels);
        font.setBold(test.bold);
        const QRawFont face = QRawFont::fromFont(font);
        QFile file(QString::fromLatin1(test.embedded));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << test.embedded;
        const QRawFont embedded(file.readAll(), test.pixels);
        EXPECT_EQ(face.familyName(), EmbeddedFonts::Family()) << test.name;
        EXPECT_EQ(face.fontTable("name"), embedded.fontTable("name"))
            << test.name << " drawn by " << face.familyName().toStdString() << " " << face.styleName().toStdString();
    }
}
