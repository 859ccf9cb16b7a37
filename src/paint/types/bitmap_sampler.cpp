/*
 * Sets up the sampler: picks the reference map, works out each image's step across the shared
 * grid, and only then reads the key colour, which needs those steps.
 */
#include "paint/types/bitmap_sampler.h"

bool HasImage(const PaintRecord& paint, PaintImage image) {
    return paint.Uses(image) && !paint.Images[image].IsEmpty();
}

std::optional<MapType> ReferenceMapOf(const PaintRecord& paint) {
    for (const MapType type : kMapImageOrder) {
        if (HasImage(paint, PaintImageOf(type))) return type;
    }
    return std::nullopt;
}

BitmapSampler::BitmapSampler(const PaintRecord& paint, QSize grid)
    : referenceMap_(*ReferenceMapOf(paint)),
      hasAlpha_(HasImage(paint, PaintImage::Alpha)),
      hasKey_(paint.AlphaFromTopLeft != 0) {
    const auto stepOf = [](std::int64_t pixels, int points) {
        // Rounded up so that exact boundaries are reached: with 2 pixels over 6 points, point 3
        // gives pixel 1, where a step rounded down would give 0.
        return ((pixels << StretchedImage::kFractionBits) + points - 1) / points;
    };
    for (const PaintImage which : kPaintImages) {
        const CDIB& image = paint.Images[which];
        images_[which] = {PlaneReader(image), stepOf(image.width(), grid.width()),
                          stepOf(image.height(), grid.height())};
    }
    key_ = ShadeAt(referenceMap_, {0, 0});
}
