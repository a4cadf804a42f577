#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QByteArray;
class QImage;

enum class PngOutcome : std::uint8_t { Written, Failed };

struct PngSaving {
    PngOutcome outcome = PngOutcome::Written;
    QString problem; // why the picture was not written, in words for the user
};

// Writes a picture as a PNG file through the program's one writer (storage/FileWriter.h):
// 8-bit RGB, or RGBA when the picture has an alpha channel, with its resolution. The
// pixels read back exactly as they were. Compression is light: pictures of windows are
// mostly flat colour, and a light setting keeps the write a few milliseconds for a window.
PngSaving SavePng(const QImage& picture, const QString& path);

// The same PNG bytes handed to `write`, which returns why they could not be written
// (a message naming where), or an empty text.
PngSaving WritePng(const QImage& picture, const std::function<std::string(std::string_view bytes)>& write);

// The picture a PNG file's bytes hold, as 32-bit pixels (with alpha only when the file
// has transparency), or a null image when the bytes are not a PNG this reads. It needs
// none of Qt's image format plugins, so a start that shows one picture loads none.
QImage ReadPng(const QByteArray& file);
