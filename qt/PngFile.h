#pragma once

#include "history/HistoryStore.h"

#include <QString>

class QByteArray;
class QImage;

struct PngSaving {
    SaveOutcome outcome = SaveOutcome::Saved;
    QString problem; // why the picture was not written, in words for the user
};

// Writes a picture as a PNG file: 8-bit RGB, or RGBA when the picture has an alpha
// channel, with its resolution. The pixels read back exactly as they were. The file is
// written beside its place and renamed into it, so a failed write leaves the old file
// or none, never part of one. Compression is light: pictures of windows are mostly flat
// colour, and a light setting keeps the write a few milliseconds for a window.
PngSaving SavePng(const QImage& picture, const QString& path);

// The picture a PNG file's bytes hold, as 32-bit pixels (with alpha only when the file
// has transparency), or a null image when the bytes are not a PNG this reads. It needs
// none of Qt's image format plugins, so a start that shows one picture loads none.
QImage ReadPng(const QByteArray& file);
