/*
 * Turns a picture into PNG bytes and PNG bytes back into a picture, using libspng rather than Qt's
 * image plugins. SavePng only supplies the destination: it passes WritePng a function that sends
 * the bytes to the file writer. WritePng builds the whole PNG in memory first, so a picture that
 * fails to encode never reaches that function. ReadPng goes the other way and expands the file to
 * four bytes a pixel before choosing the image's format. Errors from saving come back as a
 * PngSaving with words in it, those from reading as a null image.
 */
#include "render/PngFile.h"

#include "history/ShownName.h"
#include "storage/FileWriter.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

#include <spng.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Above this level zlib spends far more time for a few percent of size on pictures of
// windows.
constexpr int kCompressionLevel = 2;

// Lets a unique_ptr own the context, so each early return below releases it.
struct ContextDeleter {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
// The finished PNG buffer belongs to the caller and comes from malloc, so it goes back through
// free, not delete.
struct BufferDeleter {
    void operator()(void* buffer) const { std::free(buffer); }
};

PngSaving Failed(const QString& problem)
{
    return {PngOutcome::Failed, problem};
}

QString EncoderProblem(int error)
{
    return QStringLiteral("the picture cannot be encoded: %1").arg(QString::fromUtf8(spng_strerror(error)));
}

// One scanline of 32-bit pixels as the PNG's bytes: R, G, B and, with alpha, A.
void PackRow(const QRgb* pixels, int width, bool alpha, std::vector<unsigned char>& row)
{
    // Nothing here checks the room: the row must hold width x 3 bytes, or width x 4 with alpha.
    unsigned char* out = row.data();
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = pixels[x];
        *out++ = static_cast<unsigned char>(qRed(pixel));
        *out++ = static_cast<unsigned char>(qGreen(pixel));
        *out++ = static_cast<unsigned char>(qBlue(pixel));
        if (alpha)
            *out++ = static_cast<unsigned char>(qAlpha(pixel));
    }
}

} // namespace

PngSaving SavePng(const QImage& picture, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return WritePng(picture, [&name](std::string_view bytes) {
        std::string problem = FileWriter::WriteOutput(name.toStdString(), bytes);
        // An empty text means success, so it is passed on bare; putting the name in front of it
        // would turn a good write into a failure.
        return problem.empty() ? problem : ShownName(name.toStdString()) + " cannot be written: " + problem;
    });
}

PngSaving WritePng(const QImage& picture, const std::function<std::string(std::string_view bytes)>& write)
{
    if (picture.isNull())
        return Failed(QStringLiteral("there is no picture to write"));
    const bool alpha = picture.hasAlphaChannel();
    // PackRow reads each scan line as QRgb, which holds only for 32-bit pixels with straight
    // alpha; other formats are converted here first.
    const QImage image = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);

    const std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context)
        return Failed(QStringLiteral("out of memory"));
    spng_ctx* png = context.get();
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(image.width());
    header.height = static_cast<std::uint32_t>(image.height());
    header.bit_depth = 8;
    header.color_type = alpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    spng_phys resolution{};
    resolution.ppu_x = static_cast<std::uint32_t>(image.dotsPerMeterX());
    resolution.ppu_y = static_cast<std::uint32_t>(image.dotsPerMeterY());
    resolution.unit_specifier = 1; // metres
    // From here each step runs only while error is 0, so the first failure skips the rest and is
    // the one reported.
    int error = spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1);
    if (error == 0)
        error = spng_set_option(png, SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel);
    if (error == 0)
        error = spng_set_option(png, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE);
    if (error == 0)
        error = spng_set_ihdr(png, &header);
    // A picture lacking a positive resolution on either axis is written without one.
    if (error == 0 && image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
        error = spng_set_phys(png, &resolution);
    // With no pixels given, this only starts a progressive encode; the rows follow one by one, and
    // the finalize flag has the file's end written after the last.
    if (error == 0)
        error = spng_encode_image(png, nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
    std::vector<unsigned char> row(static_cast<std::size_t>(image.width()) * (alpha ? 4 : 3));
    for (int y = 0; error == 0 && y < image.height(); ++y) {
        PackRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width(), alpha, row);
        error = spng_encode_row(png, row.data(), row.size());
        // libspng answers the last row with SPNG_EOI, which is success there; on an earlier row it
        // stays an error.
        if (error == SPNG_EOI && y == image.height() - 1)
            error = 0;
    }
    if (error != 0)
        return Failed(EncoderProblem(error));
    std::size_t length = 0;
    const std::unique_ptr<void, BufferDeleter> encoded(spng_get_png_buffer(png, &length, &error));
    if (!encoded)
        return Failed(EncoderProblem(error));
    if (std::string problem = write({static_cast<const char*>(encoded.get()), length}); !problem.empty())
        return Failed(QString::fromStdString(problem));
    return {};
}

QImage ReadPng(const QByteArray& file)
{
    const std::unique_ptr<spng_ctx, ContextDeleter> context(spng_ctx_new(0));
    if (!context)
        return {};
    spng_ctx* png = context.get();
    spng_ihdr header{};
    std::size_t length = 0;
    if (spng_set_png_buffer(png, file.constData(), static_cast<std::size_t>(file.size())) != 0
        || spng_get_ihdr(png, &header) != 0 || spng_decoded_image_size(png, SPNG_FMT_RGBA8, &length) != 0)
        return {};
    // Four bytes a pixel whatever the file's own colour type: a 3 x 2 picture takes 24, with alpha
    // at 3, 7, 11, 15, 19 and 23.
    std::vector<unsigned char> pixels(length);
    if (spng_decode_image(png, pixels.data(), length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
        return {};
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    // The pixels decide, not the file's header: an RGBA file whose alpha is 255 throughout becomes
    // RGB32, and the scan stops at the first other value.
    bool opaque = true;
    for (std::size_t index = 3; index < length && opaque; index += 4)
        opaque = pixels[index] == 255;
    QImage image(width, height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const unsigned char* in = pixels.data();
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 4)
            out[x] = qRgba(in[0], in[1], in[2], in[3]);
    }
    spng_phys resolution{};
    // A file without a resolution, or with one not in metres, still reads well; the image then
    // keeps Qt's default.
    if (spng_get_phys(png, &resolution) == 0 && resolution.unit_specifier == 1) {
        image.setDotsPerMeterX(static_cast<int>(resolution.ppu_x));
        image.setDotsPerMeterY(static_cast<int>(resolution.ppu_y));
    }
    return image;
}
