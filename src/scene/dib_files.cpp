#include "scene/dib_files.h"

#include <algorithm>
#include <utility>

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
    const BasicPixelRows<std::remove_pointer_t<decltype(dib.bits())>> rows{dib.bits(), dib.Stride(), dib.width(),
                                                                           dib.height(), dib.BytesPerTexel()};
    return order == RowOrder::TopFirst ? rows : rows.Flipped();
}

void CopyRows(const ConstPixelRows& from, const PixelRows& to) {
    for (int y = 0; y < from.height; ++y) std::copy_n(from.Row(y), from.RowBytes(), to.Row(y));
}

bool DecodeIntoDib(QByteArrayView contents, int bitsPerPixel, CDIB& layer) {
    // A project's own layer files need no picture in between.
    if (const std::optional<PcxHeader> pcx = ReadPcxHeader(contents); pcx && pcx->planes * 8 == bitsPerPixel) {
        CDIB decoded;
        if (!decoded.Create(pcx->width, pcx->height, bitsPerPixel)) return false;
        if (!DecodePcx(contents, *pcx, UprightRows(decoded))) return false;
        layer = std::move(decoded);
        return true;
    }
    const QImage image = ImgDecode(contents);
    return ImgGetDib(bitsPerPixel == 8 ? ImgIgnorePalette(image) : image, bitsPerPixel, layer);
}

}  // namespace

QImage ImgFromBitmap(const CDIB& dib, RowOrder order) {
    QImage image(dib.width(), dib.height(), dib.AsQImage().format());
    if (!image.isNull()) CopyRows(UprightRows(dib, order), WritableRowsOf(image));
    return image;
}

bool ImgGetDib(const QImage& image, int bitsPerPixel, CDIB& dib, RowOrder order) {
    // The picture is held while it is converted and copied.
    if (ExceedsAvailableMemory(2 * CDIB::ByteCountFor(image.size(), bitsPerPixel))) return false;
    const QImage converted = bitsPerPixel == 8 ? ImgTo8BitGrey(image) : ImgTo24Bit(image);
    CDIB copy;
    if (!copy.Create(converted.width(), converted.height(), bitsPerPixel)) return false;
    CopyRows(RowsOf(converted), UprightRows(copy, order));
    dib = std::move(copy);
    return true;
}

std::optional<QByteArray> EncodeDib(const CDIB& layer, ImageFileType type) {
    if (layer.IsEmpty()) return std::nullopt;
    return type == ImageFileType::Pcx ? EncodePcx(UprightRows(layer)) : ImgEncode(ImgFromBitmap(layer), type);
}

bool SaveDibAsImage(const CDIB& layer, const QString& path, std::optional<ImageFileType> type) {
    const std::optional<QByteArray> contents = EncodeDib(layer, type.value_or(ImgTypeOfExtension(path)));
    return contents && ReplaceFile(path, *contents);
}

bool LoadImageIntoDib(CDIB& layer, const QString& path, int bitsPerPixel, qint64 maxFileBytes) {
    const QString name = path.trimmed();
    if (name.isEmpty()) return false;
    const std::optional<QByteArray> contents = ReadWholeFile(FindFile(name).value_or(name), maxFileBytes);
    if (contents && DecodeIntoDib(*contents, bitsPerPixel, layer)) return true;
    ReportImageLoadError(name);
    return false;
}

void ReportImageLoadError(const QString& path) {
    TellUser(path + "  -  file load error.\nPossibly corrupt or missing file.");
}
