/*
 * Changes whole planes by way of the imaging library: a plane becomes a picture, the library works
 * on it, and the result is turned back into a plane of the same depth. The operations share one
 * last step, which stores the result or tells the user why there is none.
 */
#include "paint/image_operations.h"

#include <utility>

#include "platform/imaging.h"
#include "platform/prompts.h"
#include "scene/dib_files.h"

namespace {

constexpr char kImageOperationFailed[] = "The image could not be changed.";

ImageResult Turned(const CDIB& plane, Turn turn) {
    const QImage picture = ImgFromBitmap(plane);
    switch (turn) {
    case Turn::FlipHorizontal: return ImageResult::Own(ImgFlipHorizontal(picture));
    case Turn::FlipVertical: return ImageResult::Own(ImgFlipVertical(picture));
    // A quarter turn swaps the sides: 512 by 256 becomes 256 by 512, and the resampling brings it
    // back to 512 by 256.
    case Turn::Clockwise: return ImgResample(ImgRotate(picture, 90), picture.size());
    case Turn::Half: return ImageResult::Own(ImgRotate(picture, 180));
    case Turn::Anticlockwise: return ImgResample(ImgRotate(picture, 270), picture.size());
    }
    return {};
}

// A failure of the imaging library that is not a lack of memory is no reason to tell the user to find more.
bool Store(const ImageResult& result, int bitsPerPixel, CDIB& plane) {
    if (ImgGetDib(result.picture, bitsPerPixel, plane)) return true;
    if (result.missingPolicy) {
        ReportMissingPolicy();
    } else {
        // A picture that is there but could not be stored counts as a lack of memory; only a null
        // one without that mark gets the general message.
        result.picture.isNull() && !result.outOfMemory ? TellUser(kImageOperationFailed) : ReportOutOfMemory();
    }
    return false;
}

}  // namespace

bool TurnLayer(CDIB& image, CDIB& alpha, Turn turn) {
    const WaitCursor wait;
    // Both planes turn, or neither.
    CDIB turnedAlpha;
    // The alpha waits in a plane of its own until the image is stored, so a failure there leaves
    // the old alpha in place.
    if (!Store(Turned(alpha, turn), alpha.bitsPerPixel(), turnedAlpha)) return false;
    if (!Store(Turned(image, turn), image.bitsPerPixel(), image)) return false;
    alpha = std::move(turnedAlpha);
    return true;
}

bool InvertLayer(CDIB& image) {
    const WaitCursor wait;
    return Store(ImageResult::Own(ImgInvert(ImgFromBitmap(image))), image.bitsPerPixel(), image);
}

bool ReduceLayerColours(CDIB& image, ColourReduction reduction) {
    const WaitCursor wait;
    return Store(ImgReduceColours(ImgFromBitmap(image), reduction), image.bitsPerPixel(), image);
}
