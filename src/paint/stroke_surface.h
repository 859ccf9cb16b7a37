// What a stroke is made on: the model in the 3D view, or a material's maps laid flat in a 2D view.
#pragma once

#include <optional>

#include <QPoint>
#include <QRect>
#include <QSize>

#include "scene/texture_position.h"

struct SelectionRecord;

struct SurfaceHit {
    int material = 0;  // paintable
    TexturePosition position;
    QPoint place;  // in the units in which the surface spaces dabs
};

class StrokeSurface {
public:
    StrokeSurface() = default;
    // Takes its selection rectangle with it.
    virtual ~StrokeSurface();
    Q_DISABLE_COPY_MOVE(StrokeSurface)

    // Nothing where there is nothing to paint on.
    virtual std::optional<SurfaceHit> HitAt(QPoint point) const = 0;
    // The same for a drag that has touched the surface already, which may cling to its edge.
    virtual std::optional<SurfaceHit> DragHitAt(QPoint point) const = 0;

    // Some surfaces know the place of a point that hits nothing.
    virtual std::optional<QPoint> PlaceAt(QPoint point) const = 0;
    virtual TexturePosition PositionOf(QPoint place, int material) const = 0;
    // The way that a continuous stroke takes from one place to another.
    virtual QPoint WayBetween(QPoint from, QPoint to, int material) const = 0;

    // The points within a selection rectangle that was drawn on this surface.
    virtual QRect AreaOf(const SelectionRecord& selection) const = 0;

    // Whether its strokes light the warning button, and put it out.
    virtual bool GivesWarnings() const = 0;
    // Whether a move that stays within its grid cell uses up one of the brush's dabs.
    virtual bool CountsIdleMoves() const = 0;
    // Whether the eraser too runs out of the brush's dabs.
    virtual bool LimitsEraserDabs() const = 0;
};

// The model of g_Scene as the last frame shows it. Points are pixels of the frame buffer. Dabs are spaced in texels,
// the short way round the map's edges.
class ModelSurface final : public StrokeSurface {
public:
    std::optional<SurfaceHit> HitAt(QPoint point) const override;
    std::optional<SurfaceHit> DragHitAt(QPoint point) const override { return HitAt(point); }
    std::optional<QPoint> PlaceAt(QPoint point) const override;
    TexturePosition PositionOf(QPoint place, int material) const override;
    QPoint WayBetween(QPoint from, QPoint to, int material) const override;
    QRect AreaOf(const SelectionRecord& selection) const override;
    bool GivesWarnings() const override { return true; }
    bool CountsIdleMoves() const override { return false; }
    bool LimitsEraserDabs() const override { return true; }
};

// A material's maps as an upright, zoomed picture. Points count from its top left corner, and dabs are spaced in them.
// A point hits the texel that the picture shows there.
class LayerSurface final : public StrokeSurface {
public:
    explicit LayerSurface(int material) : material_(material) {}

    // The size of the zoomed picture, at least 1 by 1. Nothing is hit before the first call.
    void SetZoom(QSize zoomedSize) { zoomedSize_ = zoomedSize; }

    std::optional<SurfaceHit> HitAt(QPoint point) const override;
    std::optional<SurfaceHit> DragHitAt(QPoint point) const override;
    std::optional<QPoint> PlaceAt(QPoint point) const override { return point; }
    TexturePosition PositionOf(QPoint place, int material) const override;
    QPoint WayBetween(QPoint from, QPoint to, int) const override { return to - from; }
    QRect AreaOf(const SelectionRecord& selection) const override;
    bool GivesWarnings() const override { return false; }
    bool CountsIdleMoves() const override { return true; }
    bool LimitsEraserDabs() const override { return false; }

private:
    int material_;
    QSize zoomedSize_{0, 0};
};
