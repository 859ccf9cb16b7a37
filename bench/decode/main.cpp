// Measures what decoding each kind of image file holds at once beyond the file itself, as a map is loaded: the peak of
// ImgReadFile, in a process of its own for each file, beside the figure that it counts before it decodes. The files
// are written in a temporary folder of the current one from one picture of gradients and noise, by Pillow where it has
// a writer and by the imaging library where it has none.
//
//   velmaris_decode memory [SIDE...]      bytes a texel of each kind of file, at 4096 texels a side or at each SIDE
//   velmaris_decode peak FILE CODER       one of those figures and the counted one, measured in this process
#include <Magick++.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "memory/process_memory.h"
#include "platform/files.h"
#include "platform/image_files.h"
#include "platform/magick.h"
#include "platform/magick_start.h"
#include "platform/pcx.h"

namespace {

constexpr int kDefaultSide = 4096;
// What a decode holds whatever the picture's size, in the coders' buffers of a few rows and the allocator's own, which
// the program's reserve covers: a figure is above its count when it takes more than this beyond it.
constexpr double kFixedBytes = 4 << 20;
// The imaging library writes no PICT file wider than this.
constexpr int kWidestPict = 4096;

// How the imaging library is to store the picture; none for a file of Pillow's.
using LibraryStorage = void (*)(Magick::Image&);

struct Kind {
    const char* route;
    const char* file;
    const char* coder;  // the imaging library's, as the program names it for the file's type
    LibraryStorage library = nullptr;
};

void Grey(Magick::Image& image) {
    image.type(Magick::GrayscaleType);
}
void Inks(Magick::Image& image) {
    image.colorSpace(Magick::CMYKColorspace);
}

// Grouped as docs/measurements.md groups them.
const Kind kKinds[] = {
    {"JPEG, baseline, subsampled colour", "jpeg-rgb.jpg", "JPEG"},
    {"JPEG, progressive, subsampled colour", "jpeg-progressive.jpg", "JPEG"},
    {"PNG, 8 bits", "png-rgb.png", "PNG"},
    {"PNG, grey of 16 bits", "png-grey-16.png", "PNG"},
    {"PNG, grey with alpha", "png-grey-alpha.png", "PNG"},
    {"PNG, palette", "png-palette.png", "PNG"},
    {"TIFF, 8 bits", "tiff-rgb.tif", "TIFF"},
    {"TIFF, 16 bits", "tiff-rgb-16.tif", "TIFF", [](Magick::Image& image) { image.depth(16); }},
    {"TIFF, planar", "tiff-planar.tif", "TIFF",
     [](Magick::Image& image) { image.interlaceType(Magick::PlaneInterlace); }},
    {"TIFF, grey of 16 bits", "tiff-grey-16.tif", "TIFF"},
    {"TIFF, grey with alpha", "tiff-grey-alpha.tif", "TIFF"},
    {"TIFF, palette", "tiff-palette.tif", "TIFF"},
    {"TIFF, RGBA", "tiff-rgba.tif", "TIFF"},
    {"Photoshop, RGB", "psd-rgb.psd", "PSD", [](Magick::Image&) {}},
    {"BMP, 24 bits", "bmp-rgb.bmp", "BMP3"},
    {"Targa", "targa.tga", "TGA"},
    {"GIF", "gif.gif", "GIF"},
    {"JPEG, CMYK, baseline", "jpeg-cmyk.jpg", "JPEG"},
    {"TIFF, CMYK of 8 bits", "tiff-cmyk.tif", "TIFF"},
    {"TIFF, CMYK of 16 bits, planar", "tiff-cmyk-16-planar.tif", "TIFF",
     [](Magick::Image& image) {
         Inks(image);
         image.depth(16);
         image.interlaceType(Magick::PlaneInterlace);
     }},
    {"JPEG, progressive RGB, no subsampling", "jpeg-progressive-full.jpg", "JPEG"},
    {"JPEG, progressive CMYK", "jpeg-progressive-cmyk.jpg", "JPEG"},
    {"BMP, palette", "bmp-palette.bmp", "BMP3"},
    {"BMP, grey", "bmp-grey.bmp", "BMP3"},
    {"JPEG, grey", "jpeg-grey.jpg", "JPEG"},
    {"JPEG, progressive grey", "jpeg-progressive-grey.jpg", "JPEG"},
    {"PNG, grey of 8 bits", "png-grey.png", "PNG"},
    {"PNG, interlaced, 16 bits", "png-interlaced-16.png", "PNG",
     [](Magick::Image& image) {
         image.interlaceType(Magick::LineInterlace);
         image.depth(16);
         image.defineValue("png", "bit-depth", "16");
     }},
    {"TIFF, JPEG-compressed", "tiff-jpeg.tif", "TIFF"},
    {"TIFF, in tiles", "tiff-tiled.tif", "TIFF",
     [](Magick::Image& image) { image.defineValue("tiff", "tile-geometry", "256x256"); }},
    {"TIFF, Lab", "tiff-lab.tif", "TIFF"},
    {"TIFF, YCbCr", "tiff-ycbcr.tif", "TIFF"},
    {"Photoshop, CMYK", "psd-cmyk.psd", "PSD", Inks},
    {"Photoshop, grey", "psd-grey.psd", "PSD", Grey},
    {"PCX, monochrome", "pcx-mono.pcx", "PCX"},
    {"PICT", "pict.pict", "PICT", [](Magick::Image&) {}},
};

bool Writable(const Kind& kind, int side) {
    return side <= kWidestPict || QByteArrayView(kind.coder) != "PICT";
}

// Red, green and blue: a gradient in each channel, with noise in the four low bits.
QByteArray Picture(int side) {
    QByteArray samples(3 * qint64{side} * side, Qt::Uninitialized);
    auto* sample = reinterpret_cast<std::uint8_t*>(samples.data());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            std::uint32_t noise = static_cast<std::uint32_t>(x) * 7919U + static_cast<std::uint32_t>(y) * 104729U;
            noise = (noise ^ (noise >> 16)) * 0x7FEB352DU;
            noise = (noise ^ (noise >> 15)) * 0x846CA68BU;
            noise ^= noise >> 16;
            *sample++ = static_cast<std::uint8_t>(x * 240 / side + (noise & 15));
            *sample++ = static_cast<std::uint8_t>(y * 240 / side + ((noise >> 4) & 15));
            *sample++ = static_cast<std::uint8_t>((qint64{x} + y) * 120 / side + ((noise >> 8) & 15));
        }
    }
    return samples;
}

void WriteFiles(const QDir& folder, int side) {
    const QByteArray picture = Picture(side);
    QStringList pillows;
    for (const Kind& kind : kKinds) {
        if (!Writable(kind, side)) continue;
        if (kind.library == nullptr) {
            pillows << kind.file;
            continue;
        }
        Magick::Image image(side, side, "RGB", Magick::CharPixel, picture.constData());
        kind.library(image);
        image.write(qPrintable(folder.filePath(kind.file)));
    }
    QFile raw(folder.filePath("picture.raw"));
    Require(raw.open(QIODevice::WriteOnly) && raw.write(picture) == picture.size(), "write the raw picture");
    raw.close();
    QProcess pil;
    pil.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pil.start("/usr/bin/python3", QStringList{QCoreApplication::applicationDirPath() + "/pil_decode.py", raw.fileName(),
                                              QString::number(side), folder.path()} +
                                      pillows);
    Require(pil.waitForFinished(-1) && pil.exitStatus() == QProcess::NormalExit && pil.exitCode() == 0,
            "write Pillow's files");
    QFile::remove(raw.fileName());
}

int Peak(const QString& path, const QByteArray& coder) {
    qint64 counted = 0;
    qint64 texels = 0;
    {
        const std::optional<QByteArray> contents = ReadWholeFile(path);
        Require(contents.has_value(), "read the file");
        // Our own decoder takes such a PCX file, and counts a figure of its own.
        Require(!ReadPcxHeader(*contents), "measure a PCX file that the imaging library decodes");
        const MagickHeader header = MagickReadHeader(*contents, coder.constData());
        Require(!header.size.isEmpty(), "read the header");
        counted = header.decodeBytesPerTexel;
        texels = qint64{header.size.width()} * header.size.height();
    }
    // The library starts once for each process, and what it keeps from then on is not the decode's.
    QImage small(8, 8, QImage::Format_BGR888);
    small.fill(0);
    Require(!ImgReadContents(*ImgEncode(small, ImageFileType::Png).contents).picture.isNull(), "start the library");
    // From here the peak counts only what the load adds.
    QFile clear("/proc/self/clear_refs");
    Require(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1, "reset the peak");
    clear.close();
    const double before = Megabytes("VmHWM");
    const ImageResult read = ImgReadFile(path, coder == "GIF" ? GifFiles::Read : GifFiles::Refuse);
    const double after = Megabytes("VmHWM");
    Require(!read.picture.isNull(), "decode the file");
    const double beyondFile = (after - before) * kMegabyte - static_cast<double>(QFileInfo(path).size());
    std::printf("%.4f %lld\n", beyondFile / static_cast<double>(texels), static_cast<long long>(counted));
    return EXIT_SUCCESS;
}

struct Figure {
    double measured = 0;
    qint64 counted = 0;
};

// Megabytes beyond the count.
double Excess(const Figure& figure, int side) {
    return (figure.measured - static_cast<double>(figure.counted)) * side * side / kMegabyte;
}

int Memory(const QString& program, const std::vector<int>& sides) {
    // Bytes a texel of each kind of file at each side.
    std::map<int, std::map<int, Figure>> figures;
    for (const int side : sides) {
        const QTemporaryDir folder(QDir::currentPath() + "/decode-XXXXXX");
        Require(folder.isValid(), "make a folder for the files");
        std::fprintf(stderr, "Writing the files of %d × %d\n", side, side);
        WriteFiles(QDir(folder.path()), side);
        for (int row = 0; row < std::ssize(kKinds); ++row) {
            const Kind& kind = kKinds[row];
            if (!Writable(kind, side)) continue;
            const QString path = QDir(folder.path()).filePath(kind.file);
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(program, {"peak", path, kind.coder});
            Require(child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                    "measure a peak");
            const QList<QByteArray> answer = child.readAllStandardOutput().trimmed().split(' ');
            Require(answer.size() == 2, "read a peak");
            figures[row][side] = {answer[0].toDouble(), answer[1].toLongLong()};
            QFile::remove(path);
        }
    }

    std::printf("| Route | File | Counted |");
    for (const int side : sides) std::printf(" %d² |", side);
    std::printf("\n|---|---|--:|");
    for ([[maybe_unused]] const int side : sides) std::printf("--:|");
    std::printf("\n");
    int above = 0;
    double most = -1e9;
    for (const auto& [row, measured] : figures) {
        const qint64 counted = measured.begin()->second.counted;
        std::printf("| %s | %s | %lld |", kKinds[row].route, kKinds[row].file, static_cast<long long>(counted));
        for (const int side : sides) {
            const auto figure = measured.find(side);
            if (figure == measured.end()) {
                std::printf(" |");
                continue;
            }
            std::printf(" %.2f", figure->second.measured);
            if (figure->second.counted != counted)
                std::printf(" (counted %lld)", static_cast<long long>(figure->second.counted));
            const double excess = Excess(figure->second, side);
            most = std::max(most, excess);
            if (excess * kMegabyte > kFixedBytes) {
                std::printf(" ABOVE");
                ++above;
            }
            std::printf(" |");
        }
        std::printf("\n");
    }
    std::printf("\nThe most that a decode took beyond its count: %.1f MB\n", most);
    if (above == 0) {
        std::printf("No measured figure is above the counted one by more than %.1f MB.\n", kFixedBytes / kMegabyte);
        return EXIT_SUCCESS;
    }
    std::printf("FAULT: %d measured figures, marked ABOVE, are above the counted ones by more than %.1f MB.\n", above,
                kFixedBytes / kMegabyte);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const QString mode = arguments.value(0);
    if (mode == "peak" && arguments.size() == 3) return Peak(arguments[1], arguments[2].toLatin1());
    if (mode == "memory") {
        std::vector<int> sides;
        for (const QString& side : arguments.mid(1)) {
            bool number = false;
            sides.push_back(side.toInt(&number));
            if (!number || !IsValidImageSize(sides.back(), sides.back())) {
                std::fprintf(stderr, "Not a side: %s\n", qPrintable(side));
                return EXIT_FAILURE;
            }
        }
        if (sides.empty()) sides.push_back(kDefaultSide);
        // The program's own policy, which lets the library write pictures as large as it reads.
        StartMagick();
        return Memory(application.applicationFilePath(), sides);
    }
    std::fprintf(stderr, "Usage: velmaris_decode memory [SIDE...] | peak FILE CODER\n");
    return EXIT_FAILURE;
}
