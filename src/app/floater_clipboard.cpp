#include "app/floater_clipboard.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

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

// The formats of image files in which other programs offer a picture, most exact first.
constexpr const char* kPictureFileTypes[] = {"image/png",  "image/bmp",   "image/x-bmp",
                                             "image/tiff", "image/x-tga", "image/jpeg"};

// Another program's picture comes as the bytes of an image file, which are decoded as our own image files are, under
// our own memory check. Qt's reader would refuse a large picture by a limit of its own, so where it decodes what no
// file type of ours holds, its limit is what the memory left allows.
ImageResult PictureOf(const QMimeData& data) {
    for (const char* type : kPictureFileTypes) {
        if (!data.hasFormat(type)) continue;
        ImageResult read = ImgReadContents(data.data(type), GifFiles::Read);
        if (!read.picture.isNull() || read.outOfMemory) return read;
    }
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(static_cast<int>(
        std::clamp<std::int64_t>((AvailableMemory() - kMemoryReserve) >> 20, 1, std::numeric_limits<int>::max())));
    const auto picture = data.imageData().value<QImage>();
    QImageReader::setAllocationLimit(previousLimit);
    return {picture};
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
    const bool picture =
        data && (data->hasFormat(kFloaterMimeType) || data->hasImage() ||
                 std::ranges::any_of(kPictureFileTypes, [&](const char* type) { return data->hasFormat(type); }));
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
