#include "app/floater_clipboard.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>

#include "paint/floater.h"
#include "paint/floater_block.h"
#include "platform/image_files.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "scene/dib_files.h"

namespace {

BlockResult PasteFloaterPrivate(const QMimeData& data, FloaterPlanes& planes) {
    return ReadFloaterBlock(data.data(kFloaterMimeType), planes);
}

// The file types of ours in which other programs offer a picture, most exact first.
constexpr struct {
    const char* mimeType;
    ImageFileType type;
} kPictureFileTypes[] = {
    {"image/png", ImageFileType::Png},   {"image/bmp", ImageFileType::Bmp},     {"image/x-bmp", ImageFileType::Bmp},
    {"image/tiff", ImageFileType::Tiff}, {"image/x-tga", ImageFileType::Targa}, {"image/jpeg", ImageFileType::Jpeg},
};

// The picture that a program itself puts on the clipboard, not as a file.
constexpr char kQtImageMimeType[] = "application/x-qt-image";

// The most that Qt's reader takes for a texel, in the widest format that it decodes to.
constexpr qint64 kWidestQtTexelBytes = 16;

// Drawings, which may name other files to draw; a paste reads what it is given and nothing else.
bool IsDrawing(const QByteArray& format) {
    return format == "svg" || format == "svgz";
}

// A picture in a format that no file type of ours is, read by Qt's reader as that format and no other. The memory
// left decides what fits, by the size that the header declares and, for a reader that tells none, by the limit of
// Qt's reader.
ImageResult QtPictureOf(const QMimeData& data, const QString& mimeType, const QByteArray& format) {
    QByteArray file = data.data(mimeType);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (const QSize size = reader.size(); size.isValid()) {
        if (!CDIB::IsValidSize(size.width(), size.height())) return {};
        const QImage::Format decoded = reader.imageFormat();
        const qint64 bytesPerTexel = decoded == QImage::Format_Invalid
                                         ? kWidestQtTexelBytes
                                         : (QImage::toPixelFormat(decoded).bitsPerPixel() + 7) / 8;
        if (ExceedsAvailableMemory(qint64{size.width()} * size.height() * bytesPerTexel)) return {.outOfMemory = true};
    }
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(static_cast<int>(
        std::clamp<std::int64_t>((AvailableMemory() - kMemoryReserve) >> 20, 1, std::numeric_limits<int>::max())));
    const QImage picture = reader.read();
    QImageReader::setAllocationLimit(previousLimit);
    return {picture};
}

// Another program's picture comes as the bytes of an image file. Bytes offered under one of our file types are read as
// that type's file, as our own image files are, under our own memory check, and are refused when they are not one.
// Only where no type of ours is offered does Qt's reader decode another format.
ImageResult PictureOf(const QMimeData& data) {
    for (const auto& [mimeType, type] : kPictureFileTypes) {
        if (!data.hasFormat(mimeType)) continue;
        const QByteArray file = data.data(mimeType);
        return ImgTypeOfContents(file) == type ? ImgReadContents(file) : ImageResult();
    }
    for (const QString& mimeType : data.formats()) {
        const QList<QByteArray> formats = QImageReader::imageFormatsForMimeType(mimeType.toLatin1());
        if (!formats.isEmpty() && !IsDrawing(formats.first())) return QtPictureOf(data, mimeType, formats.first());
    }
    if (data.formats().contains(kQtImageMimeType)) return {data.imageData().value<QImage>()};
    return {};
}

// The picture is opaque in the colour map and leaves the other maps alone.
BlockResult PasteFloaterDib(const QMimeData& data, FloaterPlanes& planes) {
    const auto [picture, outOfMemory] = PictureOf(data);
    if (outOfMemory) return BlockResult::OutOfMemory;
    if (!CDIB::IsValidSize(picture.width(), picture.height())) return BlockResult::Damaged;
    if (!planes.Create(picture.size()) || !ImgGetDib(picture, 24, planes.values[MapType::Colour])) {
        return BlockResult::OutOfMemory;
    }
    planes.alphas[MapType::Colour].Fill(255);
    return BlockResult::Ok;
}

const QMimeData* ClipboardPictureData() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const bool picture = data && (data->hasFormat(kFloaterMimeType) || data->hasImage() ||
                                  std::ranges::any_of(kPictureFileTypes, [&](const auto& offered) {
                                      return data->hasFormat(offered.mimeType);
                                  }));
    return picture ? data : nullptr;
}

}  // namespace

void CopyFloaterToClipboard(const QImage& picture) {
    const QByteArray block = WriteFloaterBlock(g_Floater.planes);
    if (block.isEmpty()) {
        TellUser("Unable to set clipoard data");
        return;
    }
    auto* data = new QMimeData;
    data->setData(kFloaterMimeType, block);
    if (!picture.isNull()) data->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(data);
    if (picture.isNull()) TellUser("Unable to set clipbaord data");
}

bool ClipboardHoldsPicture() {
    return ClipboardPictureData() != nullptr;
}

void PasteFloaterFromClipboard() {
    const QMimeData* data = ClipboardPictureData();
    if (!data) return;
    FloaterPlanes planes;
    switch (data->hasFormat(kFloaterMimeType) ? PasteFloaterPrivate(*data, planes) : PasteFloaterDib(*data, planes)) {
    case BlockResult::Ok:
        ReplaceFloater(std::move(planes), FloaterState::Pasted);
        ResetFloaterTransform();
        break;
    case BlockResult::Damaged: TellUser("Couldn't get data from ClipBoard"); break;
    case BlockResult::OutOfMemory: ReportOutOfMemory(); break;
    }
}
