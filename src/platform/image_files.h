// Pictures (see imaging.h) to and from image files. A file is read by what it holds and written by what it is called.
#pragma once

#include <algorithm>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/imaging.h"
#include "platform/pixel_rows.h"

// No picture is wider or higher than this.
inline constexpr int kMaxImageSide = 16384;
// Nor is a file of such a picture larger than this: four channels of 32 bits, uncompressed, and room for the rest.
inline constexpr qint64 kMaxImageFileBytes = qint64{kMaxImageSide} * kMaxImageSide * 16 + (1 << 20);

// Nor is a PICT file wider than this: its pixel map's rows have four bytes a texel and give their length in 15 bits.
inline constexpr int kMaxPictWidth = 0x7FFF / 4;

constexpr bool IsValidImageSize(int width, int height) {
    return width >= 1 && width <= kMaxImageSide && height >= 1 && height <= kMaxImageSide;
}

enum class ImageFileType { Unknown, Bmp, PackedDib, Gif, Jpeg, Pcx, Photoshop, Pict, Png, Targa, Tiff };

enum class GifFiles { Refuse, Read };

ImageFileType ImgTypeOfContents(QByteArrayView contents);
// Judges by the contents. Unknown for a file that cannot be read.
ImageFileType ImgFileType(const QString& path);
// Unknown for an extension that names no format that can be written.
ImageFileType ImgTypeOfExtension(const QString& path);

// What decoding a file in the imaging library holds at once for each texel besides the file, as magick.cpp counts it:
// the library's picture, with an index for a palette or CMYK picture, and the larger of our own picture and what a
// coder or a conversion holds beside the library's picture: at most a second picture of the library's, or a buffer of
// a coder with a sample of 16 bits for each of a texel's channels, at most four. A PICT file takes more than any.
inline constexpr qint64 kDecodeIndexBytesPerTexel = 2;
inline constexpr qint64 kDecodeOwnBytesPerTexel = 3;
inline constexpr qint64 kCoderSampleBytes = 2;
inline constexpr qint64 kMostCoderBytesPerTexel = 4 * kCoderSampleBytes;
inline constexpr qint64 kSecondPictureBytesPerTexel = kImagingWorkBytesPerTexel + kDecodeIndexBytesPerTexel;
inline constexpr qint64 kPictDecodeBytesPerTexel = 52;
// The most for a file of any format but PICT.
inline constexpr qint64 kMostRasterDecodeBytesPerTexel =
    kImagingWorkBytesPerTexel + kDecodeIndexBytesPerTexel +
    std::max({kDecodeOwnBytesPerTexel, kMostCoderBytesPerTexel, kSecondPictureBytesPerTexel});

// The most for a file of the type, whatever it holds.
constexpr qint64 MostDecodeBytesPerTexel(ImageFileType type) {
    return type == ImageFileType::Pict ? kPictDecodeBytesPerTexel : kMostRasterDecodeBytesPerTexel;
}

// The first picture of the file; null when it is damaged, too large or of no known type, or when decoding it would not
// fit in the memory left. Only a file with 8-bit indices keeps its palette. Deeper samples are reduced to 8 bits, CMYK
// is converted and alpha is dropped.
QImage ImgDecode(QByteArrayView contents, GifFiles gifs = GifFiles::Refuse);
// The memory that decoding takes is checked before each step: for the file, and for the pictures at the size that the
// header declares. The caller may then make one copy of the picture in another format, such as a CDIB, and a
// conversion on the way. A picture that is not read for lack of memory says so; one that is damaged, too large or of
// no known type does not.
ImageResult ImgReadFile(const QString& path, GifFiles gifs = GifFiles::Refuse);
// The same for a file that has been read already.
ImageResult ImgReadContents(QByteArrayView contents, GifFiles gifs = GifFiles::Refuse);

// The contents of an image file, or the reason why there are none.
struct EncodedImage {
    std::optional<QByteArray> contents;
    bool outOfMemory = false;  // for that reason, and not because the picture cannot be written in that format
};

// The file in memory, for a caller that needs it there. The memory that encoding takes, the file's among it, is
// checked before it starts.
EncodedImage ImgEncode(const QImage& image, ImageFileType type);

enum class ImageWrite {
    Written,
    Failed,       // the format cannot take the picture, or the file could not be written
    OutOfMemory,  // encoding it would not fit in the memory left
    TooWide,      // for a PICT file, which holds at most kMaxPictWidth texels across
};

// Without a type, the path's extension chooses it. The file is written as it is encoded, a band of rows at a time,
// and the memory that the encoder works in is checked before it starts; besides that, only a palette picture takes
// more, for its colours. A failure leaves an existing file as it was.
[[nodiscard]] ImageWrite ImgWriteFile(const QImage& image, const QString& path, std::optional<ImageFileType> type = {});
// The same for rows that stand upright, of grey levels or of blue, green and red, such as a layer's read from its last.
[[nodiscard]] ImageWrite ImgWriteRows(const ConstPixelRows& rows, const QString& path, ImageFileType type);
// A file written from the contents, as ImgWriteFile writes it.
[[nodiscard]] ImageWrite ImgWriteEncoded(const EncodedImage& encoded, const QString& path);
