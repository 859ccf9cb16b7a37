// Image files written straight from our own pictures, a band of rows at a time, so that the only copy of the picture
// that a file needs is the file itself, handed on a piece at a time.
#pragma once

#include "platform/bytes.h"
#include "platform/image_files.h"
#include "platform/pixel_rows.h"

enum class Encoding {
    Done,
    Failed,       // the format cannot take the picture, or the sink refused a piece
    OutOfMemory,  // a coder could not get the little that it works in
};

// The size of the pieces that an encoder hands to its sink: large enough for few writes to the disk, small beside a
// picture.
inline constexpr qsizetype kEncodedPieceBytes = 1 << 20;

// What an encoder holds at once besides the picture: a few rows and the piece on its way to the sink, and a coder's own
// state. Every encoder writes a row as soon as it has it, so this grows with the width and never with the height.
qint64 EncodeWorkBytes(int width, int bytesPerPixel);

// Writes `rows`, upright, as a file of `type`, in pieces of about a megabyte. One byte a pixel is a grey level, which
// a format with a palette keeps as an index into a grey palette; three are blue, green and red. Files are 8 bits a
// sample and uncompressed, except for PNG, JPEG (quality 95, every channel at full resolution) and PICT (PackBits).
[[nodiscard]] Encoding EncodeRows(const ConstPixelRows& rows, ImageFileType type, const ByteSink& sink);

// PNG and JPEG, which take their coders from other libraries.
[[nodiscard]] Encoding EncodePng(const ConstPixelRows& rows, const ByteSink& sink);
[[nodiscard]] Encoding EncodeJpeg(const ConstPixelRows& rows, const ByteSink& sink);
