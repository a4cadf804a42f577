#pragma once

#include "history/HistoryStore.h"

#include <QString>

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
