// Writes a PNG file's pixels, as ReadPng gives them, as a C++ source defining one
// PicturePixels constant:
//   lotto-picture-pixels PICTURE.png OUTPUT.cpp NAME
#include "render/PngFile.h"

#include <QFile>
#include <QImage>

#include <cstdio>
#include <fstream>

namespace {

constexpr int kPixelsPerLine = 8;

bool WriteSource(const QImage& image, const char* name, const char* path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "// Made at build time by lotto-picture-pixels: do not edit.\n"
        << "#include \"render/PicturePixels.h\"\n\n"
        << "namespace {\n\n"
        << "alignas(16) constexpr std::uint32_t kPixels[] = {\n";
    char word[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            std::snprintf(word, sizeof word, "0x%08xu,", row[x]);
            out << ((y * image.width() + x) % kPixelsPerLine == 0 ? "    " : " ") << word;
            if ((y * image.width() + x) % kPixelsPerLine == kPixelsPerLine - 1)
                out << '\n';
        }
    }
    out << "\n};\n\n} // namespace\n\n"
        << "const PicturePixels " << name << "{" << image.width() << ", " << image.height() << ", "
        << (image.hasAlphaChannel() ? "true" : "false") << ", " << image.dotsPerMeterX() << ", "
        << image.dotsPerMeterY() << ", kPixels};\n";
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE.png OUTPUT.cpp NAME\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s cannot be read\n", argv[1]);
        return 1;
    }
    const QImage picture = ReadPng(file.readAll());
    if (picture.isNull()) {
        std::fprintf(stderr, "%s is not a PNG picture this reads\n", argv[1]);
        return 1;
    }
    const QImage image =
        picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (!WriteSource(image, argv[3], argv[2])) {
        std::fprintf(stderr, "%s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
