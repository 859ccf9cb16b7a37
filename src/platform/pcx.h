// Run-length coded PCX files of 8 or 24 bits, in which projects keep their layers. Rows go straight between the file's
// bytes and their owner's memory.
#pragma once

#include <optional>

#include <QByteArray>
#include <QColor>
#include <QList>

#include "platform/bytes.h"
#include "platform/pixel_rows.h"

struct PcxHeader {
    int width = 0;
    int height = 0;
    int planes = 0;        // 1: indices; 3: red, green, blue
    int bytesPerLine = 0;  // of one plane, padding included
};

// Nothing for any other kind of PCX file, and for one that is too large, or too short for the size that it claims.
std::optional<PcxHeader> ReadPcxHeader(QByteArrayView contents);

// Whether the file has one bit for each pixel.
bool IsMonochromePcx(QByteArrayView contents);

// Fills `rows`, which has the header's size and a byte for each plane. False when the data ends early.
[[nodiscard]] bool DecodePcx(QByteArrayView contents, const PcxHeader& header, const PixelRows& rows);

// The 256 colours of an 8-bit file; grey levels when it names none.
QList<QRgb> ReadPcxPalette(QByteArrayView contents);

// The size of the largest file of a picture of that size: each line of a plane, padded to an even length, at worst
// twice as long when run-length coded, after the header and before the palette of an 8-bit file.
qint64 MaxPcxBytes(int width, int height, int bytesPerPixel);

// 8-bit rows get a grey palette, so that each index is its grey level. The file goes to `sink` in pieces of about a
// megabyte, whatever the size of the picture; false when the sink refuses one.
[[nodiscard]] bool EncodePcx(const ConstPixelRows& rows, const ByteSink& sink);

// The same file, whole. Nothing without memory.
std::optional<QByteArray> EncodePcx(const ConstPixelRows& rows);
