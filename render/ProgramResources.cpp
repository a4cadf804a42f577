/*
 * Supplies the program's font, title picture and icon: the font is built anew on each call, while
 * the title picture is made once and shared.
 */
#include "render/ProgramResources.h"

#include "render/DeferredIconEngine.h"
#include "render/EmbeddedFonts.h"
#include "render/PicturePixels.h"

QFont ProgramFont()
{
    QFont font(EmbeddedFonts::Family());
    // A size in pixels, unlike one in points, does not change with the screen's DPI.
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::PreferMatch);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The argument is ignored: whichever picture is asked for, the caller gets the same image, and the
// reference stays good until the program exits.
const QImage& PictureImage(Picture)
{
    static const QImage title = kTitlePixels.Image();
    return title;
}

QIcon ApplicationIcon()
{
    return DeferredIconEngine::Icon([] {
        // With its size given, an icon file is decoded only when something asks for it.
        struct IconFile {
            const char* name;
            int size;
        };
        constexpr IconFile kFiles[] = {{":/lotto/icon.png", 32},
                                       {":/lotto/icon-16.png", 16},
                                       {":/lotto/icon-48.png", 48},
                                       {":/lotto/icon-64.png", 64}};
        QIcon icon;
        for (const IconFile& file : kFiles)
            icon.addFile(QString::fromLatin1(file.name), QSize(file.size, file.size));
        return icon;
    });
}
