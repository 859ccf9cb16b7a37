// Operations on whole pictures. A picture is a QImage that stands upright, in one of three formats: Format_BGR888,
// Format_Grayscale8, or Format_Indexed8 with 256 colours. A null image means failure, and every operation passes it on,
// so a chain of them needs one check at its end. Each checks the memory left before it makes a picture. Our own
// operations fail only for lack of memory; those that the imaging library does say why they failed.
#pragma once

#include <QImage>

// A picture that was made or read, or the reason why there is none.
struct ImageResult {
    QImage picture;            // null when there is none
    bool outOfMemory = false;  // for that reason, and not because the picture or its file could not be used
    // For that reason: the program's policy for the imaging library is missing from the installation, and the limits
    // that hold instead do not allow the picture (see magick_start.h).
    bool missingPolicy = false;

    // The result of one of our own operations, which fail only for lack of memory.
    static ImageResult Own(const QImage& picture) { return {picture, picture.isNull()}; }
};

// Tells the user, for a result with `missingPolicy`, which file is missing from the installation.
void ReportMissingPolicy();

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

// The most that ImgResample holds at once besides the picture that it is given, for one of up to 24 bits.
qint64 ImgResampleBytes(QSize from, QSize to, Resampling resampling = Resampling::Smooth);
// A grey picture stays grey; any other comes back at 24 bits. At its own size a picture keeps its colours exactly.
ImageResult ImgResample(const QImage& image, QSize size, Resampling resampling = Resampling::Smooth);

enum class ColourReduction { Halftone, Monochrome, Colours16, Colours256, Greys256 };

// A grey picture stays grey; any other comes back at 24 bits.
ImageResult ImgReduceColours(const QImage& image, ColourReduction reduction);
