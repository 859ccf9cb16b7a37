#include "paint/image_operations.h"

#include <utility>

#include "platform/prompts.h"
#include "scene/dib_files.h"

namespace {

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
    // Both planes turn, or neither.
    CDIB turnedAlpha;
    if (!Store(Turned(alpha, turn), alpha.bitsPerPixel(), turnedAlpha)) return false;
    if (!Store(Turned(image, turn), image.bitsPerPixel(), image)) return false;
    alpha = std::move(turnedAlpha);
    return true;
}

bool InvertLayer(CDIB& image) {
    const WaitCursor wait;
    return Store(ImgInvert(ImgFromBitmap(image)), image.bitsPerPixel(), image);
}

bool ReduceLayerColours(CDIB& image, ColourReduction reduction) {
    const WaitCursor wait;
    return Store(ImgReduceColours(ImgFromBitmap(image), reduction), image.bitsPerPixel(), image);
}
