// Reads a bitmap paint's images, which may differ in size, as if all were stretched onto one grid.
#pragma once

#include <cstdint>
#include <optional>

#include <QSize>

#include "library/paint_record.h"
#include "paint/shade.h"

// Whether the paint uses the image, and has it.
bool HasImage(const PaintRecord& paint, PaintImage image);

// The map whose image sets the size of the picture and its key colour; nothing when no map has an image.
std::optional<MapType> ReferenceMapOf(const PaintRecord& paint);

// Grid points count from the picture's top left corner.
class BitmapSampler {
public:
    // The paint has a reference map, and the grid is not empty.
    BitmapSampler(const PaintRecord& paint, QSize grid);

    Shade ShadeAt(MapType type, QPoint point) const { return images_[PaintImageOf(type)].ShadeAt(point); }

    // Out of 256.
    int CoverageAt(QPoint point) const {
        if (hasKey_ && ShadeAt(referenceMap_, point) == key_) return 0;
        return hasAlpha_ ? images_[PaintImage::Alpha].ShadeAt(point)[0] : 256;
    }

private:
    struct StretchedImage {
        // With this many, a step that is rounded up finds the same pixel as a division would on the largest grid.
        static constexpr int kFractionBits = 44;

        PlaneReader pixels;
        std::int64_t xStep = 0;  // pixels for each grid point
        std::int64_t yStep = 0;

        Shade ShadeAt(QPoint point) const {
            return pixels.ShadeAt({static_cast<int>((point.x() * xStep) >> kFractionBits),
                                   static_cast<int>((point.y() * yStep) >> kFractionBits)});
        }
    };

    EnumArray<PaintImage, StretchedImage, kPaintImageCount> images_;
    MapType referenceMap_;
    bool hasAlpha_;
    bool hasKey_;
    Shade key_;
};
