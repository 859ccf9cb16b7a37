#include "paint/stroke_surface.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "paint/selection.h"
#include "render/pick.h"
#include "scene/scene.h"

namespace {

// The position at which a dab lands on exactly that texel, or on its repetition inside the map.
TexturePosition PositionOfTexel(QPoint texel, const MaterialRecord& material) {
    return {FractionOfTexel(texel.x(), material.layerWidth), FractionOfTexel(texel.y(), material.layerHeight)};
}

int ShortWayRound(int distance, int side) {
    if (std::abs(distance) <= side / 2) return distance;
    return distance > 0 ? distance - side : distance + side;
}

// Turns an index along a side of `from` units into one along a side of `to` units, rounding down.
int Rescale(int index, int from, int to) {
    return static_cast<int>(std::int64_t{index} * to / from);
}

}  // namespace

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
    return QRect::span(selection.pressPoint, selection.cornerPoint);
}

void LayerSurface::SetZoom(QSize zoomedSize, float zoom) {
    zoomedSize_ = zoomedSize;
    zoom_ = zoom;
}

std::optional<SurfaceHit> LayerSurface::HitAt(QPoint point) const {
    return QRect({}, zoomedSize_).contains(point) ? DragHitAt(point) : std::nullopt;
}

std::optional<SurfaceHit> LayerSurface::DragHitAt(QPoint point) const {
    if (zoomedSize_.isEmpty() || !g_Scene.IsPaintable(material_)) return {};
    // Rows are measured up from the lower edge, so y = 0 would be the bottom row of the map's next repetition.
    const QPoint place(std::clamp(point.x(), 0, zoomedSize_.width() - 1),
                       std::clamp(point.y(), 1, zoomedSize_.height()));
    return SurfaceHit{material_, PositionOf(place, material_), place};
}

TexturePosition LayerSurface::PositionOf(QPoint place, int material) const {
    const MaterialRecord& maps = g_Scene.materials[material];
    const int width = zoomedSize_.width();
    const int height = zoomedSize_.height();
    return PositionOfTexel({Rescale(WrapIndex(place.x(), width), width, maps.layerWidth),
                            Rescale(WrapIndex(-place.y(), height), height, maps.layerHeight)},
                           maps);
}

QPoint LayerSurface::FloaterCentreAt(const SurfaceHit& hit) const {
    const auto unzoomed = [this](int length) { return static_cast<int>(static_cast<float>(length) / zoom_); };
    return {unzoomed(hit.place.x()), unzoomed(zoomedSize_.height() - 1 - hit.place.y())};
}

// Taken from the texels, so that the rectangle stays on them when the zoom changes.
QRect LayerSurface::AreaOf(const SelectionRecord& selection) const {
    const MaterialRecord& maps = g_Scene.materials[material_];
    const auto cornerOf = [&](int column, int row) {
        return QPoint(Rescale(column, maps.layerWidth, zoomedSize_.width()),
                      Rescale(maps.layerHeight - row, maps.layerHeight, zoomedSize_.height()));
    };
    const QRect texels = selection.Texels();
    return QRect::span(cornerOf(texels.left(), texels.bottom() + 1),
                       cornerOf(texels.right() + 1, texels.top()) - QPoint(1, 1));
}
