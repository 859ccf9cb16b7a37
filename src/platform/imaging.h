// Operations on whole pictures. A picture is a QImage that stands upright, in one of three formats: Format_BGR888,
// Format_Grayscale8, or Format_Indexed8 with 256 colours. A null image means failure, and every operation passes it on,
// so a chain of them needs one check at its end.
#pragma once

#include <QImage>

QImage ImgFlipVertical(const QImage& image);
QImage ImgFlipHorizontal(const QImage& image);
// Clockwise, by 90, 180 or 270 degrees.
QImage ImgRotate(const QImage& image, int degrees);
QImage ImgInvert(const QImage& image);

// Takes a QImage of any format, such as the clipboard's. Alpha is dropped.
QImage ImgTo24Bit(const QImage& image);
// Each pixel becomes (red + green + blue) / 3 of its colour.
QImage ImgTo8BitGrey(const QImage& image);
// Turns a palette picture into 24-bit colour. Others stay as they are.
QImage ImgApplyPalette(const QImage& image);
// Takes the indices of a palette picture as grey levels, whatever colours they stand for. Others stay as they are.
QImage ImgIgnorePalette(const QImage& image);

enum class Resampling {
    Smooth,       // interpolates between neighbouring pixels
    AreaAverage,  // each new pixel is the mean of the area that it covers
};

// What the imaging library holds for a moment while it works on a picture, for each texel: an image of its own, of
// four channels of 16 bits.
inline constexpr qint64 kImagingWorkBytesPerTexel = 8;
// What resampling takes for each texel of the picture and of the result: each held at up to 3 bytes a texel, and as
// the library's image besides.
inline constexpr qint64 kResampleBytesPerTexel = 3 + kImagingWorkBytesPerTexel;

// A grey picture stays grey; any other comes back at 24 bits. At its own size a picture keeps its colours exactly.
QImage ImgResample(const QImage& image, QSize size, Resampling resampling = Resampling::Smooth);

enum class ColourReduction { Halftone, Monochrome, Colours16, Colours256, Greys256 };

// A grey picture stays grey; any other comes back at 24 bits.
QImage ImgReduceColours(const QImage& image, ColourReduction reduction);
