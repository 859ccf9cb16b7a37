// The dabs that copy what they paint: the clone from a material, the bitmap paint and the decal from a paint's images.
#include <algorithm>
#include <utility>

#include "paint/clone_source.h"
#include "paint/types/bitmap_sampler.h"
#include "paint/types/dab_routines.h"
#include "paint/types/ingredients.h"
#include "scene/scene.h"

namespace {

// The first dab after a source was set fixes the offset.
QPoint CloneOffsetFor(const DabSkeleton& dab) {
    if (std::exchange(g_CloneSource.offsetPending, false)) {
        g_CloneOffsetX = dab.centre.x() - g_CloneSource.sourceX;
        g_CloneOffsetY = dab.centre.y() - g_CloneSource.sourceY;
    }
    return {g_CloneOffsetX, g_CloneOffsetY};
}

QPoint WrappedInto(QSize size, QPoint point) {
    return {WrapIndex(point.x(), size.width()), WrapIndex(point.y(), size.height())};
}

// Has the dab paint those of `maps` that have an image, and returns the size of the picture. Refuses the dab when the
// paint has nothing to paint with.
std::optional<QSize> UseImages(DabSkeleton& dab, const MapFlags& maps) {
    if (!dab.paint.ImagesLoaded) {
        dab.Refuse("Images for paint haven't loaded.  Try deselecting this paint,  and re-selecting");
        return std::nullopt;
    }
    const std::optional<MapType> referenceMap = ReferenceMapOf(dab.paint);
    if (!referenceMap) {
        dab.Refuse(
            "At least one of Colour, Bump, Self Illum, Opacity, or Shininess maps must exist in the bitmap paint.\n"
            "Check path settings for bitmaps in paint editor");
        return std::nullopt;
    }
    for (const MapType type : kMapTypes) dab.maps[type] = maps[type] && HasImage(dab.paint, PaintImageOf(type));
    return dab.paint.Images[PaintImageOf(*referenceMap)].Bounds().size();
}

// The part of the scaled picture that a bitmap dab stamps. Tiles are numbered as one reads a page.
QRect ChooseTile(const DabSkeleton& dab, QSize picture) {
    constexpr int kMaxTiling = 100;
    const int across = std::clamp(dab.paint.XTiling, 1, kMaxTiling);
    const int down = std::clamp(dab.paint.YTiling, 1, kMaxTiling);
    const int turn = dab.paint.TileSequence == TileSequence::Random ? NextRandom() : dab.index - 1;
    const int number = WrapIndex(turn, across * down);
    const QSize size(picture.width() / across, picture.height() / down);
    // Texels that are left over lie at the right and at the top.
    return {QPoint(number % across * size.width(), picture.height() - (down - number / across) * size.height()), size};
}

// A tile that is larger than the map wraps round it and covers itself. At a large scale that could go on for hours, so
// only its last rows and columns are painted: the ones that end up on top.
QRect UppermostCells(QRect cells, const MaterialRecord& material) {
    constexpr int kMaxWrappingSide = 4096;
    cells.setLeft(std::max(cells.left(), cells.right() + 1 - std::max(material.layerWidth, kMaxWrappingSide)));
    cells.setTop(std::max(cells.top(), cells.bottom() + 1 - std::max(material.layerHeight, kMaxWrappingSide)));
    return cells;
}

}  // namespace

// The source wraps round its map; the target does not.
void CloneTexels(DabSkeleton& dab) {
    const int sourceIndex = g_CloneSource.sourceMaterial;
    if (sourceIndex == CloneSource::kNone || !g_Scene.IsPaintable(sourceIndex))
        return dab.Refuse("Please select a clone source");

    const MaterialRecord& source = g_Scene.materials[sourceIndex];
    for (const MapType type : kMapTypes) dab.maps[type] = g_CloneSource.mapFlags[type] && source.HasCurrentLayer(type);
    const QSize size = source.LayerBounds().size();
    const QPoint offset = CloneOffsetFor(dab);
    dab.Paint([=, layers = CurrentLayers(source), layerIndexes = source.currentLayer](auto texel) {
        const LayerReader& layer = layers[texel.map];
        const QPoint from = WrappedInto(size, texel.position - offset);
        const int sourceAlpha = layerIndexes[texel.map] == kBaseLayer ? 255 : layer.alphas.ByteAt(from);
        const int fullGain = Toward(texel.alpha, 255, texel.coverage) - texel.alpha;
        texel.BlendValue(layer.values.ShadeAt(from));
        texel.SetAlpha(texel.alpha + ((fullGain * sourceAlpha) >> 8));
    });
}

// One tile of the picture, upright and centred on the dab, in place of the brush.
void DabBitmapPaint(DabSkeleton& dab) {
    const std::optional<QSize> picture = UseImages(dab, kAllMaps);
    if (!picture) return;
    const auto scaled = [scale = g_PaintState.LimitedBitmapPaintScale()](int side) {
        return static_cast<int>(static_cast<float>(side) * scale);
    };
    const QSize grid(scaled(picture->width()), scaled(picture->height()));
    const QRect tile = ChooseTile(dab, grid);
    if (tile.isEmpty()) return;

    const QRect cells(dab.centre - QPoint(tile.width() / 2, tile.height() / 2), tile.size());
    dab.PaintWrapped(UppermostCells(cells, dab.material), [=, images = BitmapSampler(dab.paint, grid)](auto texel) {
        const QPoint inTile = texel.cell - cells.topLeft();
        const QPoint point(tile.left() + inTile.x(), tile.bottom() - inTile.y());
        texel.coverage *= images.CoverageAt(point);
        texel.Blend(images.ShadeAt(texel.map, point));
    });
}

// The picture repeats upright over the whole map, and the brush uncovers it.
void PlaceDecal(DabSkeleton& dab) {
    const std::optional<QSize> picture = UseImages(dab, g_CloneSource.mapFlags);
    if (!picture) return;
    const QPoint offset = CloneOffsetFor(dab);
    const double pixelsPerTexel = 1 / g_PaintState.LimitedBitmapPaintScale();
    dab.Paint([=, size = *picture, images = BitmapSampler(dab.paint, *picture)](auto texel) {
        const double x = texel.position.x() * pixelsPerTexel - offset.x();
        const double y = size.height() - (texel.position.y() * pixelsPerTexel - offset.y()) - 1;
        const QPoint point = WrappedInto(size, {static_cast<int>(x), static_cast<int>(y)});
        texel.coverage = (texel.coverage * images.CoverageAt(point)) >> 8;
        texel.Blend(images.ShadeAt(texel.map, point));
    });
}
