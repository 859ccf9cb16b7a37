// The work that ImageMagick does for imaging.cpp and image_files.cpp. Its types and its exceptions go no further. It is
// given bytes and the name of a coder, never a path: it reads meaning into names, and knows formats that run programs.
#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>

#include "platform/imaging.h"

// The size of the first picture, as its header gives it, without decoding it; empty when the header cannot be read.
QSize MagickSize(QByteArrayView contents, const char* coder);
QImage MagickDecode(QByteArrayView contents, const char* coder);

// These take grey and 24-bit pictures, and keep their format.
std::optional<QByteArray> MagickEncode(const QImage& image, const char* coder);
QImage MagickResample(const QImage& image, QSize size, Resampling resampling);
QImage MagickQuantise(const QImage& image, int colours);
QImage MagickHalftone(const QImage& image);
