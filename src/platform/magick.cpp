#include "platform/magick.h"

#include <Magick++.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string_view>

#include <QStringList>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/image_files.h"
#include "platform/magick_start.h"
#include "platform/system_memory.h"

namespace {

constexpr int kPaletteSize = 256;
constexpr std::size_t kLargest4BitPalette = 16;

// Thrown when the limits in force do not allow a picture because the program's policy is missing.
struct PolicyRefusal {};

// Whether the library takes a picture of `size` that it holds at `bytesPerTexel`; throws when it does not.
void RequireAllowed(QSize size, qint64 bytesPerTexel) {
    const MagickLimits& limits = StartMagick();
    if (limits.Allow(size, bytesPerTexel)) return;
    if (!limits.missingPolicy.isEmpty()) throw PolicyRefusal();
    throw std::bad_alloc();
}

// The result of `work`; when it throws, an empty one that tells whether memory ran out, or whether the library's limits
// refused the work for want of the program's policy. Anything else that the library throws means that it could not do
// the work: a damaged file, or a format that it cannot write. Without the program's policy, though, the library may
// also refuse a picture beyond a system's caps without a word, as its PNG coder does one that is too wide, so any
// failure is put down to the missing file.
template <class Work>
auto Guarded(Work work) -> decltype(work()) {
    try {
        StartMagick();
        return work();
    } catch (const PolicyRefusal&) {
        return {.missingPolicy = true};
    } catch (const Magick::ErrorResourceLimit&) {
        // Under the program's policy only memory limits the library; under a system's, its caps do first.
        if (!StartMagick().missingPolicy.isEmpty()) return {.missingPolicy = true};
        return {.outOfMemory = true};
    } catch (const std::bad_alloc&) {
        return {.outOfMemory = true};
    } catch (const std::exception&) {
        if (!StartMagick().missingPolicy.isEmpty()) return {.missingPolicy = true};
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
    RequireAllowed(picture.size(), kImagingWorkBytesPerTexel);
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

// The share of light that an ink leaves, with black: (1 - ink) (1 - black) of the whole, rounded, as the library's
// own conversion of CMYK gives it. No product lies halfway between two samples.
Magick::Quantum LightLeft(Magick::Quantum ink, Magick::Quantum black) {
    constexpr std::uint64_t kWhole = std::numeric_limits<Magick::Quantum>::max();
    return static_cast<Magick::Quantum>(((kWhole - ink) * (kWhole - black) + kWhole / 2) / kWhole);
}

enum class LibraryRows { TopFirst, BottomFirst };

// A CMYK picture is converted row by row on the way, which spares the library a second picture of its own: cyan,
// magenta and yellow are in its red, green and blue, and black in its index.
QImage FromMagick(const Magick::Image& image, QImage::Format format, LibraryRows order = LibraryRows::TopFirst) {
    QImage picture(static_cast<int>(image.columns()), static_cast<int>(image.rows()), format);
    if (picture.isNull()) throw std::bad_alloc();
    if (format == QImage::Format_Indexed8) picture.setColorTable(PaletteOf(image));
    const bool inks = image.colorSpace() == Magick::CMYKColorspace;
    for (int y = 0; y < picture.height(); ++y) {
        const int row = order == LibraryRows::BottomFirst ? picture.height() - 1 - y : y;
        const Magick::PixelPacket* in = Checked(image.getConstPixels(0, row, picture.width(), 1));
        std::uint8_t* out = picture.scanLine(y);
        if (format == QImage::Format_Indexed8) {
            std::copy_n(Checked(image.getConstIndexes()), picture.width(), out);
            continue;
        }
        if (inks) {
            const Magick::IndexPacket* black = Checked(image.getConstIndexes());
            for (const Magick::PixelPacket* const end = in + picture.width(); in != end; ++in, ++black) {
                *out++ = Narrowed(LightLeft(in->blue, *black));
                *out++ = Narrowed(LightLeft(in->green, *black));
                *out++ = Narrowed(LightLeft(in->red, *black));
            }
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

// Throws what the library reports, but for warnings: those are mostly about a tag or a colour profile, and the picture
// is sound. A JPEG file cut short is not. Returns whether it threw a warning.
template <class Report>
bool Reported(Report report) {
    try {
        report();
    } catch (const Magick::Warning& warning) {
        if (std::string_view(warning.what()).find("Premature end") != std::string_view::npos) throw;
        return true;
    }
    return false;
}

enum class Reading { HeaderOnly, Whole };

// The first picture of a file of the coder's format. The library reads straight from our copy of the file; Magick++'s
// own Blob would copy it first.
Magick::Image Read(QByteArrayView contents, const char* coder, Reading reading) {
    Magick::Image options;
    options.magick(coder);
    options.subRange(1);
    // Many writers get this field of the header wrong.
    options.defineValue("bmp", "ignore-filesize", "true");

    MagickCore::ExceptionInfo* const exception = MagickCore::AcquireExceptionInfo();
    const auto read = reading == Reading::HeaderOnly ? MagickCore::PingBlob : MagickCore::BlobToImage;
    MagickCore::Image* const picture = read(options.imageInfo(), contents.data(), contents.size(), exception);
    // The image owns what was read, whatever is thrown next.
    Magick::Image image = picture ? Magick::Image(picture) : Magick::Image();
    const bool quiet = reading == Reading::HeaderOnly;
    // Magick++ frees an exception that it throws, and leaves it to its caller otherwise. A coder reports some things
    // in the exception that it is given, and others in the picture's own.
    if (!Reported([&] { Magick::throwException(exception, quiet); })) MagickCore::DestroyExceptionInfo(exception);
    image.quiet(quiet);
    Reported([&] { image.throwImageException(); });
    image.quiet(true);
    if (!image.isValid()) throw std::runtime_error("no picture");
    return image;
}

// A Targa file says which corner comes first; the library only notes it. Most have the bottom row first, which our
// copy turns round: turning the library's picture would make a second one.
bool IsTarga(std::string_view coder) {
    return coder == "TGA";
}

// The bytes of a progressive JPEG file's coefficients for each texel, rounded up: a sample for each of its channels,
// and the sampling factors of its channels ("2x2,1x1,1x1") tell how many samples a texel has. Three samples without
// them.
qint64 JpegCoefficientBytesPerTexel(const Magick::Image& header) {
    constexpr qint64 kUsualSamples = 3;
    qint64 blocks = 0;
    qint64 largest = 1;
    for (const QString& factor : QString::fromStdString(header.attribute("jpeg:sampling-factor")).split(u',')) {
        const QStringList sides = factor.split(u'x');
        const qint64 area = sides.size() == 2 ? qint64{sides[0].toInt()} * sides[1].toInt() : 0;
        if (area <= 0) return kCoderSampleBytes * kUsualSamples;
        blocks += area;
        largest = std::max(largest, area);
    }
    return std::min((kCoderSampleBytes * blocks + largest - 1) / largest, kMostCoderBytesPerTexel);
}

// Whether the first directory of a TIFF file has a tile width, so that its picture is kept in tiles.
bool IsTiledTiff(QByteArrayView contents) {
    constexpr std::uint16_t kTileWidthTag = 322;
    constexpr int kEntryBytes = 12;
    ByteReader file(contents, contents.startsWith("MM") ? std::endian::big : std::endian::little);
    file.Seek(4);
    file.Seek(file.Read<std::uint32_t>());
    const int entries = file.Read<std::uint16_t>();
    for (int entry = 0; entry < entries && file.Ok(); ++entry) {
        if (file.Read<std::uint16_t>() == kTileWidthTag) return file.Ok();
        file.Skip(kEntryBytes - 2);
    }
    return false;
}

// Per texel, the most that decoding holds at once besides the file, as measured for each kind of file at 4096, 8192
// and 12000 texels square. The library's picture has four channels of 16 bits, and an index of 16 bits for a palette
// or CMYK picture; once the coder is done with its own buffers, ours is made from it, at 1 or 3 bytes, CMYK converted
// row by row on the way. A coder that has the whole picture in a buffer of its own before it gives rows holds that
// beside the library's picture: a progressive JPEG file its coefficients; a PNG file whose rows are interlaced its
// rows, as they are stored; a TIFF file that is JPEG-compressed 4 bytes a texel, one in tiles 5, a Photoshop file in
// CMYK 6 and a PCX file 6. Some hold a second picture of the library's: the coders of a grey JPEG or Photoshop file,
// and of a PNG file of grey samples of 8 bits or fewer with no alpha, which move the first to another colour space, the
// library as it converts a Lab or YCbCr picture to ours, and a Targa file that is turned. A PICT file takes far more.
qint64 DecodeBytesPerTexel(const Magick::Image& header, std::string_view coder, QByteArrayView contents) {
    static_assert(2 * kImagingWorkBytesPerTexel + kCoderSampleBytes <= kMostRasterDecodeBytesPerTexel);
    constexpr qint64 kJpegTiffBytesPerTexel = 4;
    constexpr qint64 kTiledTiffBytesPerTexel = 5;
    constexpr qint64 kCmykPhotoshopBytesPerTexel = 6;
    constexpr qint64 kPcxBytesPerTexel = 6;
    const Magick::ColorspaceType space = header.colorSpace();
    const bool inks = space == Magick::CMYKColorspace;
    const bool indexed = header.classType() == Magick::PseudoClass || inks;
    const qint64 library = kImagingWorkBytesPerTexel + (indexed ? kDecodeIndexBytesPerTexel : 0);
    const qint64 ours = !inks && Has8BitIndices(header) ? 1 : kDecodeOwnBytesPerTexel;
    qint64 beside = 0;
    if (header.interlaceType() == Magick::JPEGInterlace) beside = JpegCoefficientBytesPerTexel(header);
    if (header.interlaceType() == Magick::PNGInterlace) {
        const qint64 channels = (header.classType() == Magick::PseudoClass || space == Magick::GRAYColorspace ? 1 : 3) +
                                (header.matte() ? 1 : 0);
        beside = channels * (header.depth() > 8 ? kCoderSampleBytes : 1);
    }
    if (coder == "TIFF" && header.compressType() == Magick::JPEGCompression) beside = kJpegTiffBytesPerTexel;
    if (coder == "TIFF" && IsTiledTiff(contents)) beside = std::max(beside, kTiledTiffBytesPerTexel);
    if (coder == "PSD" && inks) beside = kCmykPhotoshopBytesPerTexel;
    if (coder == "PSD" && space == Magick::GRAYColorspace) beside = kSecondPictureBytesPerTexel;
    // A PCX file that our own decoder does not take has a palette, which its header does not tell.
    if (coder == "PCX") return kImagingWorkBytesPerTexel + kDecodeIndexBytesPerTexel + kPcxBytesPerTexel;
    // A PICT file's picture is drawn from a copy of its own.
    if (coder == "PICT") return kPictDecodeBytesPerTexel;
    const Magick::OrientationType corner = header.orientation();
    const bool turned = IsTarga(coder) && corner != Magick::TopLeftOrientation &&
                        corner != Magick::BottomLeftOrientation && corner != Magick::UndefinedOrientation;
    // The coder's first picture has no index, and a progressive file's coefficients, one sample a texel, are still
    // held.
    if (coder == "JPEG" && space == Magick::GRAYColorspace) return 2 * kImagingWorkBytesPerTexel + beside;
    if (coder == "PNG" && space == Magick::GRAYColorspace && !header.matte() && header.depth() <= 8)
        return 2 * kImagingWorkBytesPerTexel;
    if (turned || space == Magick::LabColorspace || space == Magick::YCbCrColorspace)
        beside = kImagingWorkBytesPerTexel;
    return library + std::max(ours, beside);
}

// What reading the header holds at once besides the file. The Photoshop coder reads the file's resources into a block
// of their size and copies each into a profile of its own, and checks only the first of those allocations: where the
// first is served from memory that the heap kept after a large picture was freed and the second finds no room, the
// library ends the process.
qint64 HeaderReadBytes(QByteArrayView contents, std::string_view coder) {
    constexpr int kPhotoshopHeaderSize = 26;
    constexpr qint64 kResourceCopies = 2;
    if (coder != "PSD") return 0;
    ByteReader file(contents, std::endian::big);
    file.Seek(kPhotoshopHeaderSize);
    file.Skip(file.Read<std::uint32_t>());  // the colour data
    return kResourceCopies * file.Read<std::uint32_t>();
}

qint64 TexelsOf(QSize size) {
    return qint64{size.width()} * size.height();
}

// The picture after `change` has worked on it, when what the work holds at once, `workBytes`, fits in the memory left.
// A null picture comes from one of our own operations, which fail only for lack of memory.
template <class Change>
ImageResult Changed(const QImage& picture, qint64 workBytes, Change change) {
    if (picture.isNull() || ExceedsAvailableMemory(workBytes)) return {.outOfMemory = true};
    return Guarded([&] {
        Magick::Image image = ToMagick(picture);
        change(image);
        return ImageResult{FromMagick(image, picture.format())};
    });
}

}  // namespace

MagickHeader MagickReadHeader(QByteArrayView contents, const char* coder) {
    return Guarded([&] {
        RequireAvailableMemory(HeaderReadBytes(contents, coder));
        const Magick::Image header = Read(contents, coder, Reading::HeaderOnly);
        const QSize size(static_cast<int>(header.columns()), static_cast<int>(header.rows()));
        // Limits in force below the program's would have the library fail at the decode, as if the file were damaged.
        RequireAllowed(size, kImagingWorkBytesPerTexel);
        return MagickHeader{size, DecodeBytesPerTexel(header, coder, contents)};
    });
}

ImageResult MagickDecode(QByteArrayView contents, const char* coder) {
    return Guarded([&] {
        Magick::Image image = Read(contents, coder, Reading::Whole);
        const bool bottomFirst = IsTarga(coder) && image.orientation() == Magick::BottomLeftOrientation;
        if (IsTarga(coder) && !bottomFirst) image.autoOrient();
        const Magick::ColorspaceType space = image.colorSpace();
        if (space == Magick::LabColorspace || space == Magick::YCbCrColorspace)
            image.colorSpace(Magick::sRGBColorspace);
        const bool indices = space != Magick::CMYKColorspace && Has8BitIndices(image);
        return ImageResult{FromMagick(image, indices ? QImage::Format_Indexed8 : QImage::Format_BGR888,
                                      bottomFirst ? LibraryRows::BottomFirst : LibraryRows::TopFirst)};
    });
}

qint64 MagickResampleBytes(QSize from, QSize to, Resampling resampling, int bytesPerTexel) {
    const qint64 library = kImagingWorkBytesPerTexel;
    const qint64 result = TexelsOf(to) * (library + bytesPerTexel);
    if (resampling == Resampling::AreaAverage) return std::max(library * (TexelsOf(from) + TexelsOf(to)), result);
    const qint64 between = std::max(qint64{to.width()} * from.height(), qint64{from.width()} * to.height());
    return std::max(library * (TexelsOf(from) + between + TexelsOf(to)), result);
}

ImageResult MagickResample(const QImage& picture, QSize size, Resampling resampling) {
    const qint64 work = MagickResampleBytes(picture.size(), size, resampling, picture.depth() / 8);
    return Changed(picture, work, [&](Magick::Image& image) {
        RequireAllowed(size, kImagingWorkBytesPerTexel);
        Magick::Geometry exactly(size.width(), size.height());
        exactly.aspect(true);
        if (resampling == Resampling::AreaAverage) return image.scale(exactly);
        image.filterType(Magick::TriangleFilter);
        image.resize(exactly);
    });
}

ImageResult MagickQuantise(const QImage& picture, int colours) {
    // The classification of the colours and the palette's indices, as measured.
    constexpr qint64 kQuantiseBytesPerTexel = 5;
    const qint64 work = TexelsOf(picture.size()) * (kImagingWorkBytesPerTexel + kQuantiseBytesPerTexel + 3);
    return Changed(picture, work, [&](Magick::Image& image) {
        image.quantizeColors(colours);
        image.quantizeDither(false);
        image.quantize();
    });
}

ImageResult MagickHalftone(const QImage& picture) {
    const qint64 work = TexelsOf(picture.size()) * (kImagingWorkBytesPerTexel + picture.depth() / 8);
    return Changed(picture, work, [](Magick::Image& image) { image.orderedDither("h8x8a"); });
}
