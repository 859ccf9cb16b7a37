/*
 * Converts between CDIBs, QImages and image files. UprightRows presents a CDIB's rows from the top
 * of the picture down, whichever way they are stored, and copying, encoding and decoding all go
 * through it. Loading finds the file, reads it whole and decodes it into an image of its own,
 * which replaces the caller's only on success. Saving hands the rows on without a copy.
 */
#include "scene/dib_files.h"

#include <algorithm>
#include <utility>

#include <QFileInfo>

#include "platform/files.h"
#include "platform/imaging.h"
#include "platform/paths.h"
#include "platform/pcx.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"

namespace {

// Writable unless `dib` is const. It must not be empty.
template <class Dib>
auto UprightRows(Dib& dib, RowOrder order = RowOrder::BottomFirst) {
    // The element type follows from bits(), so a const CDIB gives rows that cannot be written.
    const BasicPixelRows<std::remove_pointer_t<decltype(dib.bits())>> rows{dib.bits(), dib.Stride(), dib.width(),
                                                                           dib.height(), dib.BytesPerTexel()};
    // Bottom-first images are walked backwards: with a height of 4, row 0 of the result is stored
    // row 3.
    return order == RowOrder::TopFirst ? rows : rows.Flipped();
}

void CopyRows(const ConstPixelRows& from, const PixelRows& to) {
    // Goes row by row because the two sides may have different strides or run in opposite
    // directions. Both must have the same width and texel size, and `to` at least as many rows.
    for (int y = 0; y < from.height; ++y) std::copy_n(from.Row(y), from.RowBytes(), to.Row(y));
}

DibRead DecodeIntoDib(QByteArrayView contents, int bitsPerPixel, std::optional<QSize> size, CDIB& layer) {
    // A project's own layer files need no picture in between.
    if (const std::optional<PcxHeader> pcx = ReadPcxHeader(contents); pcx && pcx->planes * 8 == bitsPerPixel) {
        // Reached when the planes match the depth asked for: 3 for 24 bits, 1 for 8. Another PCX
        // file, such as one of 3 planes wanted at 8 bits, takes the general way below.
        const QSize declared(pcx->width, pcx->height);
        if (size && declared != *size) return DibRead::Unreadable;
        CDIB decoded;
        if (!decoded.Create(pcx->width, pcx->height, bitsPerPixel)) return DibRead::OutOfMemory;
        // Decoding goes to a local image, so a file that turns out damaged halfway leaves `layer`
        // untouched.
        if (!DecodePcx(contents, *pcx, UprightRows(decoded))) return DibRead::Unreadable;
        layer = std::move(decoded);
        return DibRead::Read;
    }
    const ImageResult read = ImgReadContents(contents);
    // Asked before the null test, so that this cause is not reported as a damaged file.
    if (read.missingPolicy) return DibRead::MissingPolicy;
    if (read.picture.isNull()) return read.outOfMemory ? DibRead::OutOfMemory : DibRead::Unreadable;
    if (size && read.picture.size() != *size) return DibRead::Unreadable;
    // With a picture to convert, only memory can be lacking.
    const QImage& image = bitsPerPixel == 8 ? ImgIgnorePalette(read.picture) : read.picture;
    return ImgGetDib(image, bitsPerPixel, layer) ? DibRead::Read : DibRead::OutOfMemory;
}

}  // namespace

QImage ImgFromBitmap(const CDIB& dib, RowOrder order) {
    if (ExceedsAvailableMemory(static_cast<qint64>(dib.ByteCount()))) return {};
    // For an empty CDIB, AsQImage is null and its format invalid, which makes this image null too.
    // The test below then keeps UprightRows from being given an empty CDIB.
    QImage image(dib.width(), dib.height(), dib.AsQImage().format());
    if (!image.isNull()) CopyRows(UprightRows(dib, order), WritableRowsOf(image));
    return image;
}

bool ImgGetDib(const QImage& image, int bitsPerPixel, CDIB& dib, RowOrder order) {
    // The conversion and the copy each check the memory left as they are made.
    const QImage converted = bitsPerPixel == 8 ? ImgTo8BitGrey(image) : ImgTo24Bit(image);
    if (converted.isNull()) return false;
    CDIB copy;
    // Create also refuses a depth other than 8 or 24, which the conversion above would have
    // treated as 24.
    if (!copy.Create(converted.width(), converted.height(), bitsPerPixel)) return false;
    CopyRows(RowsOf(converted), UprightRows(copy, order));
    dib = std::move(copy);
    return true;
}

EncodedImage EncodeDib(const CDIB& layer, ImageFileType type) {
    if (layer.IsEmpty()) return {};
    // The layer is known not to be empty here, so a null copy can only mean a lack of memory.
    if (type != ImageFileType::Pcx) return ImgEncode(ImgFromBitmap(layer), type);
    const std::optional<QByteArray> file = EncodePcx(UprightRows(layer));
    return {file, !file};
}

bool EncodeDibAsPcx(const CDIB& layer, const ByteSink& sink) {
    return !layer.IsEmpty() && EncodePcx(UprightRows(layer), sink);
}

ImageWrite SaveDibAsImage(const CDIB& layer, const QString& path, std::optional<ImageFileType> type) {
    // Must come before UprightRows, which needs a layer with texels.
    if (layer.IsEmpty()) return ImageWrite::Failed;
    // Straight from the layer's rows, read from the last.
    return ImgWriteRows(UprightRows(layer), path, type.value_or(ImgTypeOfExtension(path)));
}

DibRead LoadImageIntoDib(CDIB& layer, const QString& path, int bitsPerPixel, qint64 maxFileBytes,
                         std::optional<QSize> size) {
    const QString name = path.trimmed();
    if (name.isEmpty()) return DibRead::Unreadable;
    // A name that is not found is tried as it stands; if that cannot be read either, the failure
    // is reported below under the name the caller gave.
    const QString file = FindFile(name).value_or(name);
    // A file that does not fit in memory is no fault of its own.
    if (ExceedsAvailableMemory(std::min(QFileInfo(file).size(), maxFileBytes))) return DibRead::OutOfMemory;
    const std::optional<QByteArray> contents = ReadWholeFile(file, maxFileBytes);
    const DibRead read = contents ? DecodeIntoDib(*contents, bitsPerPixel, size, layer) : DibRead::Unreadable;
    if (read == DibRead::Unreadable) ReportImageLoadError(name);
    if (read == DibRead::MissingPolicy) ReportMissingPolicy();
    return read;
}

void ReportImageLoadError(const QString& path) {
    TellUser(path + "  -  file load error.\nPossibly corrupt or missing file.");
}

void ReportImageWrite(ImageWrite written, const QString& path) {
    switch (written) {
    case ImageWrite::Written: break;
    case ImageWrite::Failed: TellUser("Error saving " + QFileInfo(path).fileName()); break;
    case ImageWrite::OutOfMemory: ReportOutOfMemory(); break;
    case ImageWrite::TooWide:
        TellUser(QString("Error saving %1\nA PICT file cannot hold a picture wider than %2 texels. Please save it in "
                         "another format.")
                     .arg(QFileInfo(path).fileName())
                     .arg(kMaxPictWidth));
        break;
    }
}
