#include "app/floater_clipboard.h"

#include <utility>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "paint/floater.h"
#include "paint/floater_block.h"
#include "platform/prompts.h"
#include "scene/dib_files.h"

namespace {

BlockResult PasteFloaterPrivate(const QMimeData& data, FloaterPlanes& planes) {
    return ReadFloaterBlock(data.data(kFloaterMimeType), planes);
}

// The picture is opaque in the colour map and leaves the other maps alone.
BlockResult PasteFloaterDib(const QMimeData& data, FloaterPlanes& planes) {
    const auto picture = data.imageData().value<QImage>();
    if (!CDIB::IsValidSize(picture.width(), picture.height())) return BlockResult::Damaged;
    if (!planes.Create(picture.size()) || !ImgGetDib(picture, 24, planes.values[MapType::Colour])) {
        return BlockResult::OutOfMemory;
    }
    planes.alphas[MapType::Colour].Fill(255);
    return BlockResult::Ok;
}

const QMimeData* ClipboardPictureData() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasFormat(kFloaterMimeType) || data->hasImage()) ? data : nullptr;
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
