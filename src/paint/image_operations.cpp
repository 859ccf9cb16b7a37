#include "paint/image_operations.h"

#include <utility>

#include "platform/imaging.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "scene/dib_files.h"

namespace {

// While a plane is changed it is held as a picture and as the changed picture besides, and ImgGetDib checks its own
// copy. `besides` is held as well.
bool Fits(const CDIB& plane, qint64 besides = 0) {
    const qint64 texels = qint64{plane.width()} * plane.height();
    if (!ExceedsAvailableMemory(besides + 2 * static_cast<qint64>(plane.ByteCount()) +
                                texels * kImagingWorkBytesPerTexel))
        return true;
    ReportOutOfMemory();
    return false;
}

QImage Turned(const CDIB& plane, Turn turn) {
    const QImage picture = ImgFromBitmap(plane);
    switch (turn) {
    case Turn::FlipHorizontal: return ImgFlipHorizontal(picture);
    case Turn::FlipVertical: return ImgFlipVertical(picture);
    case Turn::Clockwise: return ImgResample(ImgRotate(picture, 90), picture.size());
    case Turn::Half: return ImgRotate(picture, 180);
    case Turn::Anticlockwise: return ImgResample(ImgRotate(picture, 270), picture.size());
    }
    return {};
}

bool Store(const QImage& picture, int bitsPerPixel, CDIB& plane) {
    if (ImgGetDib(picture, bitsPerPixel, plane)) return true;
    ReportOutOfMemory();
    return false;
}

}  // namespace

bool TurnLayer(CDIB& image, CDIB& alpha, Turn turn) {
    const WaitCursor wait;
    if (!Fits(image, static_cast<qint64>(alpha.ByteCount()))) return false;
    // Both planes turn, or neither.
    CDIB turnedAlpha;
    if (!Store(Turned(alpha, turn), alpha.bitsPerPixel(), turnedAlpha)) return false;
    if (!Store(Turned(image, turn), image.bitsPerPixel(), image)) return false;
    alpha = std::move(turnedAlpha);
    return true;
}

bool InvertLayer(CDIB& image) {
    const WaitCursor wait;
    return Fits(image) && Store(ImgInvert(ImgFromBitmap(image)), image.bitsPerPixel(), image);
}

bool ReduceLayerColours(CDIB& image, ColourReduction reduction) {
    const WaitCursor wait;
    return Fits(image) && Store(ImgReduceColours(ImgFromBitmap(image), reduction), image.bitsPerPixel(), image);
}
