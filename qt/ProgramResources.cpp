/*
 * Supplies the program's font, title picture and icon from the resources built into it. The font
 * family and the picture are loaded on first use and kept, so a QGuiApplication must exist before
 * ProgramFont is called.
 */
#include "qt/ProgramResources.h"

#include <QFontDatabase>
#include <QStringList>

QFont ProgramFont()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/lotto/DejaVuSansCondensed.ttf"));
        QFontDatabase::addApplicationFont(QStringLiteral(":/lotto/DejaVuSansCondensed-Bold.ttf"));
        // A font that failed to load has id -1 and yields no families, so the fixed name is used.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans Condensed") : families.front();
    }();
    QFont font(family);
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::PreferMatch);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

const QImage& PictureImage(Picture)
{
    // The argument is ignored: every Picture value gives the title image.
    static const QImage title(QStringLiteral(":/lotto/title.png"));
    return title;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const char* name : {":/lotto/icon.png", ":/lotto/icon-16.png", ":/lotto/icon-48.png", ":/lotto/icon-64.png"})
        icon.addFile(QString::fromLatin1(name));
    return icon;
}
