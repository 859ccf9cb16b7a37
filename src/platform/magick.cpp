#include "platform/magick.h"

#include <Magick++.h>

#include <exception>
#include <string_view>

#include "platform/image_files.h"

namespace {

constexpr int kPaletteSize = 256;
constexpr std::size_t kLargest4BitPalette = 16;
constexpr int kJpegQuality = 95;

void StartMagick() {
    Magick::InitializeMagick(nullptr);
    Magick::ResourceLimits::thread(1);
    // Checked by every coder before it allocates pixels.
    Magick::ResourceLimits::width(kMaxImageSide);
    Magick::ResourceLimits::height(kMaxImageSide);
}

// The result of `work`, or an empty one when it throws.
template <class Work>
auto Guarded(Work work) -> decltype(work()) {
    try {
        [[maybe_unused]] static const bool started = (StartMagick(), true);
        return work();
    } catch (const std::exception&) {
        return {};
    }
}

// The library's samples have 16 bits.
Magick::Quantum Widened(std::uint8_t sample) {
    return static_cast<Magick::Quantum>(sample * 257);
}

std::uint8_t Narrowed(Magick::Quantum sample) {
    return static_cast<std::uint8_t>((sample + 128) / 257);
}

template <class Pixels>
Pixels* Checked(Pixels* pixels) {
    if (!pixels) throw std::bad_alloc();
    return pixels;
}

Magick::Image ToMagick(const QImage& picture) {
    const bool grey = picture.depth() == 8;
    Magick::Image image(Magick::Geometry(picture.width(), picture.height()), Magick::Color(0, 0, 0));
    image.quiet(true);
    image.depth(8);
    image.modifyImage();
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* in = picture.scanLine(y);
        Magick::PixelPacket* out = Checked(image.setPixels(0, y, picture.width(), 1));
        for (int x = 0; x < picture.width(); ++x, in += grey ? 1 : 3) {
            out[x].blue = Widened(in[0]);
            out[x].green = Widened(in[grey ? 0 : 1]);
            out[x].red = Widened(in[grey ? 0 : 2]);
            out[x].opacity = 0;
        }
        image.syncPixels();
    }
    return image;
}

QList<QRgb> PaletteOf(const Magick::Image& image) {
    QList<QRgb> palette(kPaletteSize, qRgb(0, 0, 0));
    for (std::size_t index = 0; index < image.colorMapSize(); ++index) {
        const Magick::PixelPacket& colour = image.constImage()->colormap[index];
        // Not rounded: some TIFF writers widen a palette by shifting it.
        palette[index] = qRgb(colour.red >> 8, colour.green >> 8, colour.blue >> 8);
    }
    return palette;
}

QImage FromMagick(const Magick::Image& image, QImage::Format format) {
    QImage picture(static_cast<int>(image.columns()), static_cast<int>(image.rows()), format);
    if (format == QImage::Format_Indexed8) picture.setColorTable(PaletteOf(image));
    for (int y = 0; y < picture.height(); ++y) {
        const Magick::PixelPacket* in = Checked(image.getConstPixels(0, y, picture.width(), 1));
        std::uint8_t* out = picture.scanLine(y);
        if (format == QImage::Format_Indexed8) {
            std::copy_n(Checked(image.getConstIndexes()), picture.width(), out);
            continue;
        }
        for (const Magick::PixelPacket* const end = in + picture.width(); in != end; ++in) {
            if (format == QImage::Format_BGR888) {
                *out++ = Narrowed(in->blue);
                *out++ = Narrowed(in->green);
            }
            *out++ = Narrowed(in->red);
        }
    }
    return picture;
}

// The library does not tell how many bits a file's indices had, so a small palette is taken to mean few bits.
bool Has8BitIndices(const Magick::Image& image) {
    return image.classType() == Magick::PseudoClass && image.constImage()->colormap && image.depth() == 8 &&
           image.colorMapSize() > kLargest4BitPalette && image.colorMapSize() <= kPaletteSize;
}

// Warnings are mostly about a tag or a colour profile, and the picture is sound. A JPEG file cut short is not.
bool Read(Magick::Image& image, QByteArrayView contents) {
    try {
        image.read(Magick::Blob(contents.data(), contents.size()));
    } catch (const Magick::Warning& warning) {
        if (std::string_view(warning.what()).find("Premature end") != std::string_view::npos) return false;
    }
    image.quiet(true);
    return image.isValid();
}

// Left to itself the library would order a grey palette as it likes; each index has to be its grey level.
void GiveGreyPalette(Magick::Image& image, const QImage& picture) {
    if (!MagickCore::AcquireImageColormap(image.image(), kPaletteSize)) throw std::bad_alloc();
    for (int y = 0; y < picture.height(); ++y) {
        Checked(image.getPixels(0, y, picture.width(), 1));
        std::copy_n(picture.scanLine(y), picture.width(), Checked(image.getIndexes()));
        image.syncPixels();
    }
}

// The picture after `change` has worked on it.
template <class Change>
QImage Changed(const QImage& picture, Change change) {
    if (picture.isNull()) return {};
    return Guarded([&] {
        Magick::Image image = ToMagick(picture);
        change(image);
        return FromMagick(image, picture.format());
    });
}

// An image that reads the first picture of a file of the coder's format.
Magick::Image ReaderFor(const char* coder) {
    Magick::Image image;
    image.magick(coder);
    image.subRange(1);
    // Many writers get this field of the header wrong.
    image.defineValue("bmp", "ignore-filesize", "true");
    return image;
}

}  // namespace

QSize MagickSize(QByteArrayView contents, const char* coder) {
    return Guarded([&]() -> QSize {
        Magick::Image image = ReaderFor(coder);
        image.quiet(true);
        image.ping(Magick::Blob(contents.data(), contents.size()));
        return {static_cast<int>(image.columns()), static_cast<int>(image.rows())};
    });
}

QImage MagickDecode(QByteArrayView contents, const char* coder) {
    return Guarded([&]() -> QImage {
        Magick::Image image = ReaderFor(coder);
        if (!Read(image, contents)) return {};

        // A Targa file says which corner comes first; the library only notes it.
        if (std::string_view(coder) == "TGA") image.autoOrient();
        const Magick::ColorspaceType space = image.colorSpace();
        if (space == Magick::CMYKColorspace || space == Magick::LabColorspace || space == Magick::YCbCrColorspace) {
            image.colorSpace(Magick::sRGBColorspace);
        }
        return FromMagick(image, Has8BitIndices(image) ? QImage::Format_Indexed8 : QImage::Format_BGR888);
    });
}

std::optional<QByteArray> MagickEncode(const QImage& picture, const char* coder) {
    return Guarded([&]() -> std::optional<QByteArray> {
        const bool grey = picture.depth() == 8;
        const std::string_view name = coder;
        Magick::Image image = ToMagick(picture);
        if (grey && name == "BMP3") {
            GiveGreyPalette(image, picture);
        } else {
            image.type(grey ? Magick::GrayscaleType : Magick::TrueColorType);
        }
        if (name != "PICT") image.compressType(Magick::NoCompression);
        // The Targa coder always writes the top row first, but says so only when it is told.
        if (name == "TGA") image.orientation(Magick::TopLeftOrientation);
        if (name == "JPEG") image.quality(kJpegQuality);
        // Without these a picture of few colours would be written with fewer bits.
        image.defineValue("png", "bit-depth", "8");
        image.defineValue("png", "color-type", grey ? "0" : "2");

        Magick::Blob file;
        image.write(&file, coder);
        if (file.length() == 0) return std::nullopt;
        return QByteArray(static_cast<const char*>(file.data()), static_cast<qsizetype>(file.length()));
    });
}

QImage MagickResample(const QImage& picture, QSize size, Resampling resampling) {
    return Changed(picture, [&](Magick::Image& image) {
        Magick::Geometry exactly(size.width(), size.height());
        exactly.aspect(true);
        if (resampling == Resampling::AreaAverage) return image.scale(exactly);
        image.filterType(Magick::TriangleFilter);
        image.resize(exactly);
    });
}

QImage MagickQuantise(const QImage& picture, int colours) {
    return Changed(picture, [&](Magick::Image& image) {
        image.quantizeColors(colours);
        image.quantizeDither(false);
        image.quantize();
    });
}

QImage MagickHalftone(const QImage& picture) {
    return Changed(picture, [](Magick::Image& image) { image.orderedDither("h8x8a"); });
}
