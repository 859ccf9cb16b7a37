/*
 * Shifts all bytes of a texel by one amount worked out from their mean, in place, for a whole
 * layer or for a small preview of it. AdjustmentPreview samples the image and its alpha once, when
 * it is built. Each Render adjusts a fresh copy of that sample, so successive settings do not add
 * up, and then blends it over the backdrop.
 */
#include "paint/brightness_contrast.h"

#include <algorithm>
#include <numeric>

#include "paint/layer_display.h"
#include "render/compositor.h"

namespace {

constexpr int kMidGrey = 128;
constexpr int kPreviewCellSide = 4;

void AdjustTexel(std::uint8_t* texel, int depth, BrightnessContrast adjustment) {
    // The sum starts at depth times brightness, so this is the mean after brightening. Three bytes
    // of 100 with brightness 20 and contrast 64 give a mean of 120 and a change of 20 + ((-8 * 64)
    // >> 7) = 16, so each byte becomes 116.
    const int mean = std::accumulate(texel, texel + depth, depth * adjustment.brightness) / depth;
    const int change = adjustment.brightness + (((mean - kMidGrey) * adjustment.contrast) >> 7);
    for (int i = 0; i < depth; ++i) texel[i] = static_cast<std::uint8_t>(std::clamp(texel[i] + change, 0, 255));
}

int SampledIndex(int index, int layerSide, int previewSide) {
    return static_cast<int>(static_cast<float>(index) *
                            (static_cast<float>(layerSide) / static_cast<float>(previewSide)));
}

// Empty without memory.
CDIB Sampled(const CDIB& plane, QSize size) {
    CDIB sample;
    if (!sample.Create(size.width(), size.height(), plane.bitsPerPixel())) return {};
    for (int y = 0; y < size.height(); ++y) {
        // Counting rows from the far end turns the layer's bottom-up order into top row first.
        const int row = SampledIndex(size.height() - 1 - y, plane.height(), size.height());
        for (int x = 0; x < size.width(); ++x) {
            const int column = SampledIndex(x, plane.width(), size.width());
            std::copy_n(plane.Texel(column, row), plane.BytesPerTexel(), sample.Texel(x, y));
        }
    }
    return sample;
}

}  // namespace

void AdjustLayer(CDIB& image, BrightnessContrast adjustment) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) AdjustTexel(image.Texel(x, y), image.BytesPerTexel(), adjustment);
    }
}

AdjustmentPreview::AdjustmentPreview(const CDIB& image, const CDIB& alpha, QSize size, bool alphaChecks)
    : image_(Sampled(image, size)), alpha_(Sampled(alpha, size)), alphaChecks_(alphaChecks) {}

QImage AdjustmentPreview::Render(BrightnessContrast adjustment) const {
    CDIB preview;
    if (alpha_.IsEmpty() || !preview.CreateCopyOf(image_)) return {};
    AdjustLayer(preview, adjustment);
    for (int y = 0; y < preview.height(); ++y) {
        for (int x = 0; x < preview.width(); ++x) {
            const std::uint8_t backdrop = BackdropAt(x, y, alphaChecks_, kPreviewCellSide);
            std::uint8_t* texel = preview.Texel(x, y);
            for (int i = 0; i < preview.BytesPerTexel(); ++i)
                texel[i] = BlendOver(backdrop, texel[i], alpha_.Row(y)[x]);
        }
    }
    // `preview` is destroyed on return, so the image needs pixels of its own.
    return preview.AsQImage().copy();
}
