#include "paint/stamp_mask.h"

#include <algorithm>

#include "library/bitmap_paint.h"
#include "paint/brush_mask.h"
#include "paint/clone_source.h"
#include "paint/types/dab_routines.h"
#include "platform/prompts.h"
#include "render/refresh.h"

namespace {

constexpr int kTileSide = g_BrushDiameters.front();
constexpr int kTileRadius = g_BrushRadii.front();

// Makes `mask` such that a dab on `centre` covers each texel of `tile` as `coverage` does, and nothing else. False when
// it covers none.
bool LoadTile(const CDIB& coverage, const QRect& tile, QPoint centre, CDIB& mask) {
    mask.Fill(0);
    for (int y = tile.top(); y <= tile.bottom(); ++y) {
        std::copy_n(coverage.Texel(tile.left(), y), tile.width(),
                    mask.Texel(kTileRadius + tile.left() - centre.x(), kTileRadius + centre.y() - y));
    }
    return std::any_of(mask.bits(), mask.bits() + mask.ByteCount(), [](std::uint8_t byte) { return byte != 0; });
}

// Centres the bitmap paint's images on the first dab. The texture-paint tool goes on with them afterwards.
void MakeImagesTheCloneSource(const PaintRecord& paint) {
    const CDIB* image = ReferenceImage(paint);
    g_CloneSource.Set(CloneSource::kPaintImages, image->width() / 2, image->height() / 2);
    for (const MapType type : kMapTypes) g_CloneSource.mapFlags[type] = paint.Uses(PaintImageOf(type));
    g_PaintState.textureMode = true;
    g_PaintState.setSourceArmed = false;
}

// Goes through the tiles as one reads a page, and returns the texels that may have changed.
QRect StampTiles(DabRoutine routine, const CDIB& coverage, int material, CDIB& mask) {
    const int width = coverage.width();
    const int height = coverage.height();
    QRect changed;
    int dabIndex = 0;
    for (int lowestRow = height - kTileSide; lowestRow > -kTileSide; lowestRow -= kTileSide) {
        for (int left = 0; left < width; left += kTileSide) {
            const QRect tile = QRect(left, lowestRow, kTileSide, kTileSide) & coverage.Bounds();
            const QPoint centre(std::min(left + kTileRadius, width - 1), std::max(lowestRow + kTileRadius, 0));
            const bool covered = LoadTile(coverage, tile, centre, mask);
            // Once the stroke has begun empty tiles count too, so that a gradient runs evenly over the map.
            if (covered || dabIndex > 0) ++dabIndex;
            if (!covered) continue;

            const TexturePosition position = {FractionOfTexel(centre.x(), width), FractionOfTexel(centre.y(), height)};
            const std::optional<QRect> texels = RunDab(routine, {dabIndex, position, material}, mask);
            if (!texels) return changed;
            changed |= *texels;
        }
    }
    return changed;
}

}  // namespace

void StampMask(const CDIB& coverage, int material) {
    CDIB mask;
    if (!mask.Create8Grey(kTileSide, kTileSide) || !PrepareTexelChange(material)) return ReportOutOfMemory();

    const PaintRecord& paint = g_PaintState.currentPaint();
    const bool isBitmapPaint = paint.SpecialPaintNo == PaintType::BitmapPaint;
    // A bitmap paint without images to place has nothing to stamp, and nothing to say about it.
    if (isBitmapPaint && !ReferenceImage(paint)) return;
    if (isBitmapPaint) MakeImagesTheCloneSource(paint);
    const DabRoutine routine = isBitmapPaint ? PlaceDecal : DabRoutineOf(paint.SpecialPaintNo);

    // Tiles do not overlap, so no dab depends on the composite of an earlier one.
    const QRect changed = StampTiles(routine, coverage, material, mask);
    if (!changed.isEmpty()) ShowTexelChange(material, changed);
}
