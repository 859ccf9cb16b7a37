/*
 * Turns a point in a view into a paintable material, a position on its maps and a place for
 * spacing dabs. The model gets the first two from a pick and uses the texel as the place; the flat
 * picture keeps its own pixel as the place and works the position out from it. Both look materials
 * up in g_Scene at each call.
 */
#include "paint/stroke_surface.h"

#include <algorithm>
#include <cstdlib>

#include "paint/layer_display.h"
#include "paint/selection.h"
#include "render/pick.h"
#include "scene/scene.h"

namespace {

// The position at which a dab lands on exactly that texel, or on its repetition inside the map.
TexturePosition PositionOfTexel(QPoint texel, const MaterialRecord& material) {
    return {FractionOfTexel(texel.x(), material.layerWidth), FractionOfTexel(texel.y(), material.layerHeight)};
}

// With a side of 256, a distance of 200 becomes -56, and one of exactly 128 stays. It corrects by
// one lap at most, so both places must lie on the same repetition of the map.
int ShortWayRound(int distance, int side) {
    if (std::abs(distance) <= side / 2) return distance;
    return distance > 0 ? distance - side : distance + side;
}

}  // namespace

// The selection points to its surface, so its rectangle has to go while that surface still exists.
StrokeSurface::~StrokeSurface() {
    if (g_Selection.surface == this) EraseSelectionRect();
}

std::optional<SurfaceHit> ModelSurface::HitAt(QPoint point) const {
    const std::optional<PickHit> picked = PickFaceAtPoint(g_Scene, point);
    if (!picked) return {};
    const int material = g_Scene.faceMaterial[picked->face];
    if (!g_Scene.IsPaintable(material)) return {};
    return SurfaceHit{material, picked->position, TexelAt(picked->position, g_Scene.materials[material])};
}

std::optional<QPoint> ModelSurface::PlaceAt(QPoint point) const {
    const std::optional<SurfaceHit> hit = HitAt(point);
    return hit ? std::optional(hit->place) : std::nullopt;
}

TexturePosition ModelSurface::PositionOf(QPoint place, int material) const {
    return PositionOfTexel(place, g_Scene.materials[material]);
}

QPoint ModelSurface::WayBetween(QPoint from, QPoint to, int material) const {
    const MaterialRecord& maps = g_Scene.materials[material];
    return {ShortWayRound(to.x() - from.x(), maps.layerWidth), ShortWayRound(to.y() - from.y(), maps.layerHeight)};
}

QRect ModelSurface::AreaOf(const SelectionRecord& selection) const {
    // The two corners may come in either order, and both belong to the area.
    return QRect::span(selection.pressPoint, selection.cornerPoint);
}

std::optional<SurfaceHit> LayerSurface::HitAt(QPoint point) const {
    return QRect({}, zoomedSize_).contains(point) ? DragHitAt(point) : std::nullopt;
}

std::optional<SurfaceHit> LayerSurface::DragHitAt(QPoint point) const {
    // A drag gets here without the bounds test in HitAt, and the clamps below need a side of at
    // least 1.
    if (zoomedSize_.isEmpty() || !g_Scene.IsPaintable(material_)) return {};
    const QPoint place(std::clamp(point.x(), 0, zoomedSize_.width() - 1),
                       std::clamp(point.y(), 0, zoomedSize_.height() - 1));
    return SurfaceHit{material_, PositionOf(place, material_), place};
}

// In a picture 200 high, row 0 becomes 199 counted from the bottom, and row 200 becomes -1, which
// wraps to 199.
TexturePosition LayerSurface::PositionOf(QPoint place, int material) const {
    const MaterialRecord& maps = g_Scene.materials[material];
    const int width = zoomedSize_.width();
    const int height = zoomedSize_.height();
    // A place beyond the picture lands on its repetition. Stored rows count from the bottom.
    return PositionOfTexel({TexelOfPixel(WrapIndex(place.x(), width), maps.layerWidth, width),
                            TexelOfPixel(WrapIndex(height - 1 - place.y(), height), maps.layerHeight, height)},
                           maps);
}

// Taken from the texels, so that the rectangle stays on them when the zoom changes.
QRect LayerSurface::AreaOf(const SelectionRecord& selection) const {
    return PixelsOfTexels(selection.Texels(), g_Scene.materials[material_].LayerBounds().size(), zoomedSize_);
}
