#include "platform/imaging.h"

#include <cstdint>

#include <QTransform>

#include "platform/image_files.h"
#include "platform/magick.h"

namespace {

constexpr int kMidGrey = 128;

bool IsGrey(const QImage& image) {
    return image.format() == QImage::Format_Grayscale8;
}

// Calls `put(colour, out)` for each pixel of a picture of any format; `out` is its place in the new picture. Qt's own
// conversions would start threads.
template <class Put>
QImage Converted(const QImage& image, QImage::Format format, Put put) {
    QImage result(image.size(), format);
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
        convert([&](const std::uint8_t* row, int x, int) { return palette.value(row[x]); });
    } else {
        convert([&](const std::uint8_t*, int x, int y) { return image.pixel(x, y); });
    }
    return result;
}

int MeanOf(QRgb colour) {
    return (qRed(colour) + qGreen(colour) + qBlue(colour)) / 3;
}

QImage Reduced(const QImage& image, ColourReduction reduction) {
    switch (reduction) {
    case ColourReduction::Halftone: return MagickHalftone(ImgTo8BitGrey(image));
    case ColourReduction::Monochrome:
        return Converted(image, QImage::Format_Grayscale8,
                         [](QRgb colour, std::uint8_t* out) { *out = MeanOf(colour) < kMidGrey ? 0 : 255; });
    case ColourReduction::Colours16: return MagickQuantise(ImgApplyPalette(image), 16);
    case ColourReduction::Colours256: return image.depth() == 8 ? image : MagickQuantise(image, 256);
    case ColourReduction::Greys256: return ImgTo8BitGrey(image);
    }
    return {};
}

}  // namespace

QImage ImgFlipVertical(const QImage& image) {
    return image.mirrored(false, true);
}

QImage ImgFlipHorizontal(const QImage& image) {
    return image.mirrored(true, false);
}

QImage ImgRotate(const QImage& image, int degrees) {
    return image.transformed(QTransform().rotate(degrees));
}

QImage ImgInvert(const QImage& image) {
    QImage inverted = ImgApplyPalette(image);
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
    return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_Grayscale8).copy();
}

QImage ImgResample(const QImage& image, QSize size, Resampling resampling) {
    if (!IsValidImageSize(size.width(), size.height())) return {};
    return size == image.size() ? ImgApplyPalette(image) : MagickResample(ImgApplyPalette(image), size, resampling);
}

QImage ImgReduceColours(const QImage& image, ColourReduction reduction) {
    const QImage reduced = Reduced(image, reduction);
    return IsGrey(image) ? reduced : ImgTo24Bit(reduced);
}
