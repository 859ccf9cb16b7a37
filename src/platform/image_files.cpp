/*
 * Tells image files by their bytes or extension, reads them into pictures and writes pictures out,
 * with one table, kFormats, behind every choice of type. Reading goes from the signature to the
 * header, then to the size and memory checks, and only then to the decoder: our own for the PCX
 * files it takes, the library for the rest. Writing turns a palette picture into plain rows and
 * hands them to EncodeRows, whose pieces end up in memory or in a replaced file. Results keep lack
 * of memory apart from other failures.
 */
#include "platform/image_files.h"

#include <algorithm>
#include <initializer_list>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/image_encoders.h"
#include "platform/imaging.h"
#include "platform/magick.h"
#include "platform/paths.h"
#include "platform/pcx.h"
#include "platform/system_memory.h"

namespace {

// A PICT file starts with 512 bytes of anything, then a size and a frame.
constexpr int kPictVersionOffset = 522;
// Enough of a file to tell its type.
constexpr int kProbeSize = 1024;

bool IsOneOf(int value, std::initializer_list<int> choices) {
    return std::ranges::find(choices, value) != choices.end();
}

// Whether `contents` has the literal's bytes, NULs included, at `offset`.
template <std::size_t Size>
bool Has(QByteArrayView contents, const char (&literal)[Size], qsizetype offset = 0) {
    // The size is tested first because sliced() needs an offset inside the data: a file of 300
    // bytes fails the PICT test at 522 here. Size - 1 drops the NUL that the compiler adds to a
    // literal.
    return contents.size() >= offset && contents.sliced(offset).startsWith(QByteArrayView(literal, Size - 1));
}

bool IsPcx(QByteArrayView file) {
    // The length test must stay in front, since it guards the reads of bytes 1 to 3.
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
    // Kinds 1 and 9 hold palette indices and so need a palette; true colour and grey may carry one
    // they do not use. Kind 2 with no palette and a depth of 24 passes, kind 1 without a palette
    // does not.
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
         // 512 bytes, a size of 2 and a frame of 8 make 522. Version 2 has the words 0x0011 and
         // 0x02FF there, as WritePict writes them, and version 1 the bytes 0x11 and 0x01.
         return Has(file, "\x00\x11\x02\xFF", kPictVersionOffset) || Has(file, "\x11\x01", kPictVersionOffset);
     }},
};

// The first match wins, so the order of kFormats settles a file that several tests accept.
template <class Predicate>
ImageFileType FirstType(Predicate matches) {
    const Format* format = std::ranges::find_if(kFormats, matches);
    return format == std::end(kFormats) ? ImageFileType::Unknown : format->type;
}

// The type must have a row in kFormats, because the search result is used unchecked;
// ImgReadContents turns Unknown away before it calls this.
const char* CoderOf(ImageFileType type) {
    return std::ranges::find(kFormats, type, &Format::type)->coder;
}

// Our own PCX decoder writes our picture straight away; the caller's conversion and copy check themselves.
constexpr qint64 kPcxDecodeBytesPerTexel = 3;
// A file in memory is at most twice the size of its samples, as a PCX file of a noisy picture is, and growing it to
// that size holds it twice for a moment.
constexpr qint64 kEncodedFileGrowth = 2 * 2;

bool Exceeds(QSize size, qint64 bytesPerTexel, qint64 more = 0) {
    // Widening the first factor keeps the product out of int: 50000 × 50000 is already 2.5
    // billion.
    return ExceedsAvailableMemory(qint64{size.width()} * size.height() * bytesPerTexel + more);
}

// Decodes straight into the image's own rows. One plane becomes palette indices, whose colours are
// read separately from the file; otherwise the rows are blue, green and red. A failed decode gives
// an empty result, without the memory flag.
ImageResult PictureOfPcx(QByteArrayView contents, const PcxHeader& header) {
    QImage image(header.width, header.height, header.planes == 1 ? QImage::Format_Indexed8 : QImage::Format_BGR888);
    if (image.isNull()) return {.outOfMemory = true};
    if (!DecodePcx(contents, header, WritableRowsOf(image))) return {};
    if (header.planes == 1) image.setColorTable(ReadPcxPalette(contents));
    return {image};
}

}  // namespace

ImageFileType ImgTypeOfContents(QByteArrayView contents) {
    return FirstType([&](const Format& format) { return format.recognises(contents); });
}

ImageFileType ImgFileType(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return ImageFileType::Unknown;
    // The farthest signature ends at byte 526, well within the probe.
    return ImgTypeOfContents(file.read(kProbeSize));
}

ImageFileType ImgTypeOfExtension(const QString& path) {
    return FirstType([extension = ExtensionOf(path)](const Format& format) {
        // Skipping empty parts leaves GIF and packed DIB with no words at all, so an empty
        // extension cannot match them.
        return QString(format.extensions).split(u' ', Qt::SkipEmptyParts).contains(extension);
    });
}

ImageResult ImgReadContents(QByteArrayView contents, GifFiles gifs) {
    const ImageFileType type = ImgTypeOfContents(contents);
    if (type == ImageFileType::Unknown || (type == ImageFileType::Gif && gifs == GifFiles::Refuse)) return {};
    const ImageResult outOfMemory{.outOfMemory = true};
    // A PCX file for which this gives no header goes on to the library below.
    if (const std::optional<PcxHeader> header = ReadPcxHeader(contents)) {
        if (Exceeds({header->width, header->height}, kPcxDecodeBytesPerTexel)) return outOfMemory;
        return PictureOfPcx(contents, *header);
    }

    // The header alone is read first, so that a huge picture is turned away before its pixels take
    // any memory.
    const MagickHeader header = MagickReadHeader(contents, CoderOf(type));
    if (header.outOfMemory || header.missingPolicy)
        return {.outOfMemory = header.outOfMemory, .missingPolicy = header.missingPolicy};
    if (!IsValidImageSize(header.size.width(), header.size.height())) return {};
    if (Exceeds(header.size, header.decodeBytesPerTexel)) return outOfMemory;
    ImageResult read = MagickDecode(contents, CoderOf(type));
    // A set bit is white, but the library takes it for black.
    if (!read.picture.isNull() && type == ImageFileType::Pcx && IsMonochromePcx(contents))
        return ImageResult::Own(ImgInvert(read.picture));
    return read;
}

// Drops the reason for a failure; a caller that must tell lack of memory from a bad file needs
// ImgReadContents.
QImage ImgDecode(QByteArrayView contents, GifFiles gifs) {
    return ImgReadContents(contents, gifs).picture;
}

ImageResult ImgReadFile(const QString& path, GifFiles gifs) {
    const qint64 size = QFileInfo(path).size();
    // A file over the limit is not reported as lack of memory; it goes on to ReadWholeFile, which
    // is given the same limit.
    if (size <= kMaxImageFileBytes && ExceedsAvailableMemory(size)) return {.outOfMemory = true};
    const std::optional<QByteArray> contents = ReadWholeFile(path, kMaxImageFileBytes);
    return contents ? ImgReadContents(*contents, gifs) : ImageResult();
}

namespace {

// The picture as the encoders take it, a palette picture with its colours; null when the type cannot take it.
ImageResult PlainPicture(const QImage& image, ImageFileType type) {
    // A packed DIB passes here and is refused later, by EncodeRows.
    if (type == ImageFileType::Unknown || type == ImageFileType::Gif || image.isNull()) return {};
    return ImageResult::Own(ImgApplyPalette(image));
}

bool ExceedsEncodeWork(const ConstPixelRows& rows, qint64 more = 0) {
    // For 4096 texels of 3 bytes the work is 1 MB, 3 MB and 32 × 4096 × 3 = 393,216 bytes,
    // whatever the height.
    return ExceedsAvailableMemory(EncodeWorkBytes(rows.width, rows.bytesPerPixel) + more);
}

}  // namespace

EncodedImage ImgEncode(const QImage& image, ImageFileType type) {
    const ImageResult plain = PlainPicture(image, type);
    if (plain.picture.isNull()) return {.outOfMemory = plain.outOfMemory};
    const ConstPixelRows rows = RowsOf(plain.picture);
    const qint64 samples = qint64{rows.width} * rows.height * rows.bytesPerPixel;
    // The whole file stays in memory here, so 1000 × 1000 texels of 3 bytes add 12,000,000 bytes
    // to the work.
    if (ExceedsEncodeWork(rows, kEncodedFileGrowth * samples)) return {.outOfMemory = true};
    QByteArray file;
    const Encoding encoded = EncodeRows(rows, type, [&](QByteArrayView piece) {
        file.append(piece);  // std::bad_alloc when it cannot
        return true;
    });
    if (encoded == Encoding::Done) return {file};
    // The part already encoded is dropped, and contents stays unset, which is how ImgWriteEncoded
    // knows of the failure.
    return {.outOfMemory = encoded == Encoding::OutOfMemory};
}

ImageWrite ImgWriteRows(const ConstPixelRows& rows, const QString& path, ImageFileType type) {
    // WritePict refuses such a width too, but only as a plain failure; testing here lets the
    // caller name the reason.
    if (type == ImageFileType::Pict && rows.width > kMaxPictWidth) return ImageWrite::TooWide;
    if (ExceedsEncodeWork(rows)) return ImageWrite::OutOfMemory;
    // Stays Failed if ReplaceFile gives up before it runs the encoder.
    Encoding encoded = Encoding::Failed;
    const bool written = ReplaceFile(path, [&](const ByteSink& write) {
        encoded = EncodeRows(rows, type, write);
        return encoded == Encoding::Done;
    });
    // Tested before the encoder's result, since replacing the file can still fail after the
    // encoder is done.
    if (written) return ImageWrite::Written;
    return encoded == Encoding::OutOfMemory ? ImageWrite::OutOfMemory : ImageWrite::Failed;
}

ImageWrite ImgWriteEncoded(const EncodedImage& encoded, const QString& path) {
    if (!encoded.contents) return encoded.outOfMemory ? ImageWrite::OutOfMemory : ImageWrite::Failed;
    return ReplaceFile(path, *encoded.contents) ? ImageWrite::Written : ImageWrite::Failed;
}

ImageWrite ImgWriteFile(const QImage& image, const QString& path, std::optional<ImageFileType> type) {
    // A given type wins over the extension. Without one, a path ending in .gif gives Unknown, as
    // GIF has no extensions in the table, and the write fails.
    const ImageFileType chosen = type.value_or(ImgTypeOfExtension(path));
    const ImageResult plain = PlainPicture(image, chosen);
    if (plain.picture.isNull()) return plain.outOfMemory ? ImageWrite::OutOfMemory : ImageWrite::Failed;
    return ImgWriteRows(RowsOf(plain.picture), path, chosen);
}
