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
#include "paint/selection.h"
#include "platform/image_files.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "scene/dib_files.h"
#include "scene/scene.h"

namespace {

// The picture that a program itself puts on the clipboard, not as a file.
constexpr char kImageMimeType[] = "application/x-qt-image";
constexpr char kPngMimeType[] = "image/png";
constexpr char kBmpMimeType[] = "image/bmp";

// Later, as the platform serves the other program now, and once for all that it asks for meanwhile.
void TellOfRefusal() {
    static bool telling = false;
    if (std::exchange(telling, true)) return;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            ReportOutOfMemory();
            telling = false;
        },
        Qt::QueuedConnection);
}

// The clipboard's contents after a Copy or Cut. Other programs ask for a file of the picture, which is made when they
// ask, under the memory check; one that does not fit is not given, and the user is told. Qt would make them unchecked,
// of any type that it can write, and a BMP file from a copy of the picture at 32 bits.
class FloaterMimeData final : public QMimeData {
public:
    FloaterMimeData(QByteArray block, QImage picture) : block_(std::move(block)), picture_(std::move(picture)) {}

    QStringList formats() const override { return {kFloaterMimeType, kPngMimeType, kBmpMimeType}; }
    bool hasFormat(const QString& type) const override { return formats().contains(type); }

protected:
    QVariant retrieveData(const QString& type, QMetaType wanted) const override {
        if (type == kFloaterMimeType) return block_;
        // Our own process reads the picture itself.
        if (type == kImageMimeType && wanted.id() == QMetaType::QImage) return picture_;
        if (type == kBmpMimeType) return Made(ImageFileType::Bmp);
        if (type == kPngMimeType || type == kImageMimeType) return Made(ImageFileType::Png);
        return {};
    }

private:
    // Encoding checks what it holds, the file included, before it starts.
    QVariant Made(ImageFileType type) const {
        const EncodedImage file = ImgEncode(picture_, type);
        if (!file.contents) {
            TellOfRefusal();
            return {};
        }
        return *file.contents;
    }

    QByteArray block_;
    QImage picture_;
};

// What the selection shows, top row first. Null when it does not fit.
QImage ShownPicture(const SelectionRecord& selection) {
    const CDIB& shown = g_Scene.materials[selection.material].Composite(MapType::Colour);
    const QRect area = selection.Texels();
    if (ExceedsAvailableMemory(CDIB::ByteCountFor(area.size(), 24))) return {};
    QImage picture(area.size(), QImage::Format_BGR888);
    for (int y = 0; !picture.isNull() && y < area.height(); ++y) {
        std::copy_n(shown.Texel(area.left(), area.bottom() - y), 3 * area.width(), picture.scanLine(y));
    }
    return picture;
}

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
    if (data.formats().contains(kImageMimeType)) return {data.imageData().value<QImage>()};
    return {};
}

// The picture is opaque in the colour map and leaves the other maps alone.
BlockResult PasteFloaterDib(const ImageResult& read, FloaterPlanes& planes) {
    const QImage& picture = read.picture;
    if (read.outOfMemory) return BlockResult::OutOfMemory;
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

void LiftToClipboard(LiftMode mode) {
    const QSize size = g_Selection.Texels().size();
    // All of it is counted before anything is made, and made before anything changes.
    const bool fits = !ExceedsAvailableMemory(FloaterPlanes::ByteCountFor(size) + FloaterBlockBytes(size) +
                                              CDIB::ByteCountFor(size, 24));
    FloaterPlanes planes;
    QByteArray block;
    QImage picture;
    if (fits && CopySelection(g_Selection, planes)) block = WriteFloaterBlock(planes);
    if (!block.isEmpty()) picture = ShownPicture(g_Selection);
    if (picture.isNull()) {
        ReportOutOfMemory();
        return;
    }
    LiftFloater(g_Selection, std::move(planes), mode);
    QGuiApplication::clipboard()->setMimeData(new FloaterMimeData(std::move(block), std::move(picture)));
    g_Selection.rectangleMode = true;
}

bool ClipboardHoldsPicture() {
    return ClipboardPictureData() != nullptr;
}

void PasteFloaterFromClipboard() {
    const QMimeData* data = ClipboardPictureData();
    if (!data) return;
    FloaterPlanes planes;
    BlockResult result = BlockResult::Ok;
    if (data->hasFormat(kFloaterMimeType)) {
        result = PasteFloaterPrivate(*data, planes);
    } else {
        const ImageResult picture = PictureOf(*data);
        if (picture.missingPolicy) return ReportMissingPolicy();
        result = PasteFloaterDib(picture, planes);
    }
    switch (result) {
    case BlockResult::Ok:
        ReplaceFloater(std::move(planes), FloaterState::Pasted);
        ResetFloaterTransform();
        break;
    case BlockResult::Damaged: TellUser("Couldn't get data from ClipBoard"); break;
    case BlockResult::OutOfMemory: ReportOutOfMemory(); break;
    }
}
