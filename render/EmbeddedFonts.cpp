/*
 * Registers the two embedded faces with Qt's font database and swaps them for fuller ones when a
 * text needs it. One Registered record, made on first use, is shared by the three public methods:
 * Family reads its name, Cover tests a text and may replace the faces, Whole reports whether that
 * has happened. A text's characters have to go through Cover before drawing, since Family alone
 * does not look at them.
 */
#include "render/EmbeddedFonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

using Faces = std::array<const char*, 2>;
constexpr Faces kStartFaces = {":/lotto/VelmoraLottoSans-Start.ttf", ":/lotto/VelmoraLottoSans-Bold-Start.ttf"};
constexpr Faces kWholeFaces = {":/lotto/VelmoraLottoSans.ttf", ":/lotto/VelmoraLottoSans-Bold.ttf"};

// The font's bytes where the program holds them, not a copy.
QByteArray EmbeddedBytes(const char* name)
{
    const QResource resource(QString::fromLatin1(name));
    // Raw bytes can only be borrowed when stored uncompressed; a compressed resource is unpacked
    // into an array of its own.
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

struct Registered {
    std::array<int, 2> ids{-1, -1};
    bool whole = false;
    QString family;
};

void Register(Registered& registered, const Faces& faces)
{
    for (std::size_t face = 0; face < faces.size(); ++face)
        registered.ids[face] = QFontDatabase::addApplicationFontFromData(EmbeddedBytes(faces[face]));
    const QStringList families = QFontDatabase::applicationFontFamilies(registered.ids[0]);
    // A failed registration leaves the id at -1, which has no families, so the built-in name
    // stands in.
    registered.family = families.isEmpty() ? QStringLiteral(LOTTO_FONT_FAMILY) : families.front();
}

Registered& Fonts()
{
    static Registered registered = [] {
        Registered start;
        Register(start, kStartFaces);
        return start;
    }();
    return registered;
}

} // namespace

QString EmbeddedFonts::Family()
{
    return Fonts().family;
}

void EmbeddedFonts::Cover(const QString& text)
{
    Registered& registered = Fonts();
    if (registered.whole)
        return;
    // Built from the resource itself, so it does not depend on the database ids that are removed
    // below. The size has no bearing on which characters are supported.
    static const QRawFont start(EmbeddedBytes(kStartFaces[0]), 12);
    // UCS-4 makes a surrogate pair one character to look up.
    const QList<uint> characters = text.toUcs4();
    const bool covered = std::all_of(characters.begin(), characters.end(), [](uint character) {
        return QChar::category(character) == QChar::Other_Control || start.supportsCharacter(character);
    });
    if (covered)
        return;
    // The whole faces first, so that they get new places in the font database rather
    // than the names of faces that engines still alive may hold.
    const std::array<int, 2> startIds = registered.ids;
    Register(registered, kWholeFaces);
    for (const int id : startIds)
        QFontDatabase::removeApplicationFont(id);
    registered.whole = true;
}

bool EmbeddedFonts::Whole()
{
    return Fonts().whole;
}
