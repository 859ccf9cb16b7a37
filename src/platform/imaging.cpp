/*
 * Mirrors, turns, inverts, recolours and resizes whole pictures in memory. Changes of pixel format
 * run through Converted, which picks a reader by the source's format and leaves the writing of
 * each pixel to its caller. Halftoning, quantising and resampling go on to the Magick functions.
 * The steps done here ask RoomFor before they make a picture, and a refusal comes out as a null
 * picture, which ImageResult::Own reports as lack of memory.
 */
#include "platform/imaging.h"

#include <cstdint>

#include <QDir>
#include <QTransform>

#include "platform/image_files.h"
#include "platform/magick.h"
#include "platform/magick_start.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"

namespace {

constexpr int kMidGrey = 128;

// Whether a picture of that size and format can be made in the memory left. Every operation that makes one asks first.
bool RoomFor(QSize size, QImage::Format format) {
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits make 120 bits, which round up to
    // 16 bytes. The 64-bit product keeps a large width from overflowing an int.
    const qint64 rowBytes = (qint64{size.width()} * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    return !ExceedsAvailableMemory(rowBytes * size.height());
}

// Compares the format and not the depth, as a palette picture has 8 bits too.
bool IsGrey(const QImage& image) {
    return image.format() == QImage::Format_Grayscale8;
}

// Calls `put(colour, out)` for each pixel of a picture of any format; `out` is its place in the new picture. Qt's own
// conversions would start threads.
template <class Put>
QImage Converted(const QImage& image, QImage::Format format, Put put) {
    if (!RoomFor(image.size(), format)) return {};
    QImage result(image.size(), format);
    if (result.isNull()) return result;
    const int step = result.depth() / 8;
    const auto convert = [&](auto colourAt) {
        for (int y = 0; y < result.height(); ++y) {
            const std::uint8_t* in = image.scanLine(y);
            std::uint8_t* out = result.scanLine(y);
            for (int x = 0, width = result.width(); x < width; ++x, out += step) put(colourAt(in, x, y), out);
        }
    };

    if (image.format() == QImage::Format_BGR888) {
        convert([](const std::uint8_t* row, int x, int) { return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); });
    } else if (IsGrey(image)) {
        convert([](const std::uint8_t* row, int x, int) { return qRgb(row[x], row[x], row[x]); });
    } else if (const QList<QRgb> palette = image.colorTable(); image.format() == QImage::Format_Indexed8) {
        // For an index past the end of the palette, value() gives 0, which is black, where
        // operator[] would read out of bounds.
        convert([&](const std::uint8_t* row, int x, int) { return palette.value(row[x]); });
    } else {
        convert([&](const std::uint8_t*, int x, int y) { return image.pixel(x, y); });
    }
    return result;
}

int MeanOf(QRgb colour) {
    return (qRed(colour) + qGreen(colour) + qBlue(colour)) / 3;
}

ImageResult Reduced(const QImage& image, ColourReduction reduction) {
    switch (reduction) {
    case ColourReduction::Halftone: return MagickHalftone(ImgTo8BitGrey(image));
    case ColourReduction::Monochrome:
        // A mean of 127 turns black, and 128 white.
        return ImageResult::Own(Converted(image, QImage::Format_Grayscale8, [](QRgb colour, std::uint8_t* out) {
            *out = MeanOf(colour) < kMidGrey ? 0 : 255;
        }));
    // ToMagick reads an 8-bit picture as grey levels, so palette indices must become colours
    // first.
    case ColourReduction::Colours16: return MagickQuantise(ImgApplyPalette(image), 16);
    // Eight bits hold no more than 256 colours already.
    case ColourReduction::Colours256: return image.depth() == 8 ? ImageResult::Own(image) : MagickQuantise(image, 256);
    case ColourReduction::Greys256: return ImageResult::Own(ImgTo8BitGrey(image));
    }
    return {};
}

}  // namespace

QImage ImgFlipVertical(const QImage& image) {
    return RoomFor(image.size(), image.format()) ? image.mirrored(false, true) : QImage();
}

QImage ImgFlipHorizontal(const QImage& image) {
    return RoomFor(image.size(), image.format()) ? image.mirrored(true, false) : QImage();
}

QImage ImgRotate(const QImage& image, int degrees) {
    // A quarter turn swaps the sides, and with them the padding: 5 by 2 at 24 bits takes 32 bytes,
    // but 2 by 5 takes 40.
    const QSize turned = degrees % 180 == 0 ? image.size() : image.size().transposed();
    return RoomFor(turned, image.format()) ? image.transformed(QTransform().rotate(degrees)) : QImage();
}

QImage ImgInvert(const QImage& image) {
    // The colours are to be inverted and not the indices, so a palette is applied first.
    QImage inverted = ImgApplyPalette(image);
    // Inverting a picture that is shared with another makes a copy of it.
    if (inverted.isNull() || (!inverted.isDetached() && !RoomFor(inverted.size(), inverted.format()))) return {};
    inverted.invertPixels();
    return inverted;
}

QImage ImgTo24Bit(const QImage& image) {
    if (image.format() == QImage::Format_BGR888) return image;
    return Converted(image, QImage::Format_BGR888, [](QRgb colour, std::uint8_t* out) {
        out[0] = qBlue(colour);
        out[1] = qGreen(colour);
        out[2] = qRed(colour);
    });
}

QImage ImgTo8BitGrey(const QImage& image) {
    if (IsGrey(image)) return image;
    return Converted(image, QImage::Format_Grayscale8, [](QRgb colour, std::uint8_t* out) { *out = MeanOf(colour); });
}

QImage ImgApplyPalette(const QImage& image) {
    return IsGrey(image) ? image : ImgTo24Bit(image);
}

QImage ImgIgnorePalette(const QImage& image) {
    if (image.format() != QImage::Format_Indexed8) return image;
    if (!RoomFor(image.size(), QImage::Format_Grayscale8)) return {};
    // The inner QImage only borrows the source's pixels, at the source's row length; copy() gives
    // the result its own, so that it can outlive the source.
    return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_Grayscale8).copy();
}

qint64 ImgResampleBytes(QSize from, QSize to, Resampling resampling) {
    return from == to ? 0 : MagickResampleBytes(from, to, resampling, 3);
}

ImageResult ImgResample(const QImage& image, QSize size, Resampling resampling) {
    // A null picture is the failure of an operation before, which can only have lacked memory.
    if (image.isNull() || size == image.size()) return ImageResult::Own(ImgApplyPalette(image));
    // Null pictures have left above, marked as lack of memory. A size such as 0 by 100 gives an
    // empty result with neither flag set.
    if (!IsValidImageSize(size.width(), size.height())) return {};
    return MagickResample(ImgApplyPalette(image), size, resampling);
}

ImageResult ImgReduceColours(const QImage& image, ColourReduction reduction) {
    const ImageResult reduced = Reduced(image, reduction);
    // Own would put any null picture down to memory, so a failure goes back here with the flags it
    // came with.
    if (reduced.picture.isNull() || IsGrey(image)) return reduced;
    return ImageResult::Own(ImgTo24Bit(reduced.picture));
}

void ReportMissingPolicy() {
    TellUser(QString("The file %1 is missing from Velmaris's installation. Without it the imaging library keeps this "
                     "system's limits, under which this picture could not be used. Please install Velmaris again.")
                 .arg(QDir::toNativeSeparators(StartMagick().missingPolicy)));
}
