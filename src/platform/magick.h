// The work that ImageMagick does for imaging.cpp and image_files.cpp. Its types and its exceptions go no further. It is
// given bytes and the name of a coder, never a path: it reads meaning into names, and knows formats that run programs.
#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

#include "platform/image_files.h"
#include "platform/imaging.h"

// Each says of a failure whether memory ran out, or whether the library could not read or do what it was given. Each
// that works on a picture checks what it holds against the memory left before it starts; decoding is checked by the
// caller. The library writes no files: image_encoders.h does.

// What the header of a file's first picture tells, without decoding it.
struct MagickHeader {
    QSize size;                      // empty when the header cannot be read
    qint64 decodeBytesPerTexel = 0;  // the most that decoding the picture holds at once, besides the file
    bool outOfMemory = false;
    bool missingPolicy = false;  // as ImageResult says
};

MagickHeader MagickReadHeader(QByteArrayView contents, const char* coder);
ImageResult MagickDecode(QByteArrayView contents, const char* coder);

// These take grey and 24-bit pictures, and keep their format.
ImageResult MagickResample(const QImage& image, QSize size, Resampling resampling);
// What MagickResample holds at most at once, as measured, besides the picture that it is given.
qint64 MagickResampleBytes(QSize from, QSize to, Resampling resampling, int bytesPerTexel);
ImageResult MagickQuantise(const QImage& image, int colours);
ImageResult MagickHalftone(const QImage& image);
