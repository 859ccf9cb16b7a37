// Pictures (see imaging.h) to and from image files. A file is read by what it holds and written by what it is called.
#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

// No picture is wider or higher than this.
inline constexpr int kMaxImageSide = 16384;
// Nor is a file of such a picture larger than this: four channels of 32 bits, uncompressed, and room for the rest.
inline constexpr qint64 kMaxImageFileBytes = qint64{kMaxImageSide} * kMaxImageSide * 16 + (1 << 20);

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

// A picture read from a file, or the reason why there is none.
struct ImageRead {
    QImage picture;            // null when there is none
    bool outOfMemory = false;  // for that reason, and not because the file is damaged or of no known type
};

// The first picture of the file; null when it is damaged, too large or of no known type, or when decoding it would not
// fit in the memory left. Only a file with 8-bit indices keeps its palette. Deeper samples are reduced to 8 bits, CMYK
// is converted and alpha is dropped.
QImage ImgDecode(QByteArrayView contents, GifFiles gifs = GifFiles::Refuse);
// The memory that decoding takes is checked before each step: for the file, for the imaging library's copy of it, and
// for the pictures at the size that the header declares. The caller may then make one copy of the picture in another
// format, such as a CDIB, and a conversion on the way.
ImageRead ImgReadFile(const QString& path, GifFiles gifs = GifFiles::Refuse);
// The same for a file that has been read already.
ImageRead ImgReadContents(QByteArrayView contents, GifFiles gifs = GifFiles::Refuse);

std::optional<QByteArray> ImgEncode(const QImage& image, ImageFileType type);
// Without a type, the path's extension chooses it. A failure leaves an existing file as it was.
[[nodiscard]] bool ImgWriteFile(const QImage& image, const QString& path, std::optional<ImageFileType> type = {});
