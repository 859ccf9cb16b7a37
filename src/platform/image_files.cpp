#include "platform/image_files.h"

#include <algorithm>
#include <initializer_list>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/imaging.h"
#include "platform/magick.h"
#include "platform/paths.h"
#include "platform/pcx.h"
#include "platform/system_memory.h"

namespace {

// A PICT file starts with 512 bytes of anything, then a size and a frame.
constexpr int kPictVersionOffset = 522;
// The library writes a narrower PICT file that it cannot read back.
constexpr int kMinPictWidth = 3;
// Enough of a file to tell its type.
constexpr int kProbeSize = 1024;

bool IsOneOf(int value, std::initializer_list<int> choices) {
    return std::ranges::find(choices, value) != choices.end();
}

// Whether `contents` has the literal's bytes, NULs included, at `offset`.
template <std::size_t Size>
bool Has(QByteArrayView contents, const char (&literal)[Size], qsizetype offset = 0) {
    return contents.size() >= offset && contents.sliced(offset).startsWith(QByteArrayView(literal, Size - 1));
}

bool IsPcx(QByteArrayView file) {
    return file.size() >= 4 && Has(file, "\x0A") && IsOneOf(file[1], {0, 2, 3, 4, 5}) && IsOneOf(file[2], {0, 1}) &&
           IsOneOf(file[3], {1, 2, 4, 8});
}

// Targa has no signature, so the header has to make sense.
bool IsTarga(QByteArrayView contents) {
    constexpr int kWidthOffset = 12;
    ByteReader file(contents);
    file.Skip(1);
    const int hasPalette = file.Read<std::uint8_t>();
    const int kind = file.Read<std::uint8_t>();
    file.Seek(kWidthOffset);
    const int width = file.Read<std::uint16_t>();
    const int height = file.Read<std::uint16_t>();
    const int depth = file.Read<std::uint8_t>();
    const bool knownKind = IsOneOf(kind, {1, 9}) ? hasPalette == 1 : IsOneOf(kind, {2, 3, 10, 11}) && hasPalette <= 1;
    return knownKind && width > 0 && height > 0 && IsOneOf(depth, {1, 8, 15, 16, 24, 32});
}

struct Format {
    ImageFileType type;
    const char* coder;
    const char* extensions;  // those under which it is written
    bool (*recognises)(QByteArrayView);
};

// The formats with the surest signatures come first.
constexpr Format kFormats[] = {
    {ImageFileType::Png, "PNG", "png", [](QByteArrayView file) { return Has(file, "\x89PNG\r\n\x1A\n"); }},
    {ImageFileType::Gif, "GIF", "", [](QByteArrayView file) { return Has(file, "GIF87a") || Has(file, "GIF89a"); }},
    {ImageFileType::Photoshop, "PSD", "psd", [](QByteArrayView file) { return Has(file, "8BPS"); }},
    {ImageFileType::Tiff, "TIFF", "tif tiff iff",
     [](QByteArrayView file) { return Has(file, "II*\0") || Has(file, "MM\0*"); }},
    {ImageFileType::Jpeg, "JPEG", "jpg jpeg", [](QByteArrayView file) { return Has(file, "\xFF\xD8\xFF"); }},
    {ImageFileType::Bmp, "BMP3", "bmp dib", [](QByteArrayView file) { return Has(file, "BM"); }},
    {ImageFileType::PackedDib, "DIB", "",
     [](QByteArrayView file) { return Has(file, "\x28\0\0\0") && Has(file, "\x01\0", 12); }},
    {ImageFileType::Pcx, "PCX", "pcx", IsPcx},
    {ImageFileType::Targa, "TGA", "tga", IsTarga},
    {ImageFileType::Pict, "PICT", "pic pct pict",
     [](QByteArrayView file) {
         return Has(file, "\x00\x11\x02\xFF", kPictVersionOffset) || Has(file, "\x11\x01", kPictVersionOffset);
     }},
};

template <class Predicate>
ImageFileType FirstType(Predicate matches) {
    const Format* format = std::ranges::find_if(kFormats, matches);
    return format == std::end(kFormats) ? ImageFileType::Unknown : format->type;
}

const char* CoderOf(ImageFileType type) {
    return std::ranges::find(kFormats, type, &Format::type)->coder;
}

// Per texel of the size that a file declares, what decoding it takes at most besides the file. The imaging library's
// picture has four channels and an index of 16 bits, and a coder may hold as much as 6 bytes more, as the coefficients
// of a progressive JPEG file do: 16 bits for each of three channels. Ours then takes up to 3 bytes. The caller's copy
// in another format, with a conversion on the way, comes once the library's picture is gone, and takes less.
constexpr qint64 kLibraryDecodeBytesPerTexel = kImagingWorkBytesPerTexel + 2 + 6 + 3;
// Our own PCX decoder writes our picture straight away; the caller's conversion and copy come on top.
constexpr qint64 kPcxDecodeBytesPerTexel = 3 + 3 + 3;

bool Exceeds(QSize size, qint64 bytesPerTexel, qint64 more = 0) {
    return ExceedsAvailableMemory(qint64{size.width()} * size.height() * bytesPerTexel + more);
}

QImage PictureOfPcx(QByteArrayView contents, const PcxHeader& header) {
    QImage image(header.width, header.height, header.planes == 1 ? QImage::Format_Indexed8 : QImage::Format_BGR888);
    if (image.isNull() || !DecodePcx(contents, header, WritableRowsOf(image))) return {};
    if (header.planes == 1) image.setColorTable(ReadPcxPalette(contents));
    return image;
}

}  // namespace

ImageFileType ImgTypeOfContents(QByteArrayView contents) {
    return FirstType([&](const Format& format) { return format.recognises(contents); });
}

ImageFileType ImgFileType(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return ImageFileType::Unknown;
    return ImgTypeOfContents(file.read(kProbeSize));
}

ImageFileType ImgTypeOfExtension(const QString& path) {
    return FirstType([extension = ExtensionOf(path)](const Format& format) {
        return QString(format.extensions).split(u' ', Qt::SkipEmptyParts).contains(extension);
    });
}

ImageRead ImgReadContents(QByteArrayView contents, GifFiles gifs) {
    const ImageFileType type = ImgTypeOfContents(contents);
    if (type == ImageFileType::Unknown || (type == ImageFileType::Gif && gifs == GifFiles::Refuse)) return {};
    const ImageRead outOfMemory{.outOfMemory = true};
    if (const std::optional<PcxHeader> header = ReadPcxHeader(contents)) {
        if (Exceeds({header->width, header->height}, kPcxDecodeBytesPerTexel)) return outOfMemory;
        return {PictureOfPcx(contents, *header)};
    }

    // The library is given a copy of the file, first to read the header and then the picture.
    if (ExceedsAvailableMemory(contents.size())) return outOfMemory;
    const QSize size = MagickSize(contents, CoderOf(type));
    if (!IsValidImageSize(size.width(), size.height())) return {};
    if (Exceeds(size, kLibraryDecodeBytesPerTexel, contents.size())) return outOfMemory;
    const QImage image = MagickDecode(contents, CoderOf(type));
    // A set bit is white, but the library takes it for black.
    return {type == ImageFileType::Pcx && IsMonochromePcx(contents) ? ImgInvert(image) : image};
}

QImage ImgDecode(QByteArrayView contents, GifFiles gifs) {
    return ImgReadContents(contents, gifs).picture;
}

ImageRead ImgReadFile(const QString& path, GifFiles gifs) {
    // The file, and the imaging library's copy of it.
    const qint64 size = QFileInfo(path).size();
    if (size <= kMaxImageFileBytes && ExceedsAvailableMemory(2 * size)) return {.outOfMemory = true};
    const std::optional<QByteArray> contents = ReadWholeFile(path, kMaxImageFileBytes);
    return contents ? ImgReadContents(*contents, gifs) : ImageRead();
}

std::optional<QByteArray> ImgEncode(const QImage& image, ImageFileType type) {
    const QImage plain = ImgApplyPalette(image);
    if (plain.isNull() || type == ImageFileType::Unknown || type == ImageFileType::Gif) return std::nullopt;
    if (type == ImageFileType::Pict && plain.width() < kMinPictWidth) return std::nullopt;
    return type == ImageFileType::Pcx ? EncodePcx(RowsOf(plain)) : MagickEncode(plain, CoderOf(type));
}

bool ImgWriteFile(const QImage& image, const QString& path, std::optional<ImageFileType> type) {
    const std::optional<QByteArray> contents = ImgEncode(image, type.value_or(ImgTypeOfExtension(path)));
    return contents && ReplaceFile(path, *contents);
}
