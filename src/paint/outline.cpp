/*
 * Turns the two ends of a line-tool drag into a list of corners, then lays dabs along each side in
 * turn. A circle is a regular polygon with a fixed number of sides, so both come from turning one
 * corner about the centre. One dab index runs through all the sides, and the first refused dab
 * ends the whole outline.
 */
#include "paint/outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "library/paint_state.h"
#include "paint/dab.h"
#include "paint/dab_spacing.h"
#include "paint/stroke_surface.h"
#include "platform/prompts.h"
#include "render/refresh.h"

namespace {

constexpr int kCircleSides = 50;
constexpr int kMaxSides = 1000;

// Each corner is turned from the first spoke, not from its neighbour, so cutting to whole points
// does not add up. With 4 sides and a spoke of (10, 0) the offsets are (10, 0), (0, 10), (-10, 0),
// (0, -10) and (10, 0) again.
QPolygon RegularPolygon(QPoint centre, QPoint first, int sides) {
    constexpr float kFullTurn = 6.283186F;
    constexpr float kLastAngle =
        6.183186F;  // short of a turn, so that rounding never adds a corner on top of the first

    const QPoint spoke = first - centre;
    const float step = kFullTurn / static_cast<float>(std::clamp(sides, 1, kMaxSides));
    QPolygon corners({first});
    for (float angle = step; angle < kLastAngle; angle += step) {
        const float sine = std::sin(angle);
        const float cosine = std::cos(angle);
        const auto x = static_cast<float>(spoke.x());
        const auto y = static_cast<float>(spoke.y());
        corners << centre + QPoint(static_cast<int>(x * cosine - y * sine), static_cast<int>(x * sine + y * cosine));
    }
    return corners << first;
}

// Visits every point of the line. Each line has a grid of its own. `dabIndex` is that of the outline's last dab. False
// when a dab was refused.
bool DrawLineStroke(const StrokeSurface& surface, QPoint from, QPoint to, int& dabIndex) {
    const QPoint way = to - from;
    // One step per point of the longer axis leaves no gaps: a way of (10, 4) takes 10 steps, and
    // step 5 lies at (5, 2). Zero steps must return here, as the loop divides by them.
    const int steps = std::max(std::abs(way.x()), std::abs(way.y()));
    if (steps == 0) return true;

    const BrushRecord& brush = g_PaintState.currentBrush();
    std::optional<DabGrid> grid;
    // The index is 64 bits wide so that its product with a long way cannot overflow.
    for (std::int64_t i = 0; i <= steps; ++i) {
        const QPoint point =
            from + QPoint(static_cast<int>(i * way.x() / steps), static_cast<int>(i * way.y() / steps));
        const std::optional<SurfaceHit> hit = surface.HitAt(point);
        if (!hit) continue;
        TexturePosition position = hit->position;
        if (brush.DabSpacing > DabSpacingMode::Natural) {
            // The grid starts from the line's own start, or from the first hit if that start has
            // no place on the surface.
            if (!grid) grid.emplace(surface.PlaceAt(from).value_or(hit->place), brush);
            const std::optional<QPoint> place = grid->Enter(hit->place);
            if (!place) continue;
            position = surface.PositionOf(*place, hit->material);
        }
        if (!ApplyDab({++dabIndex, position, hit->material})) return false;
    }
    return true;
}

}  // namespace

QPolygon OutlineCorners(QPoint fixed, QPoint moving) {
    if (fixed == moving) return {};
    switch (g_PaintState.lineShape) {
    case LineShape::Line: return {fixed, moving};
    case LineShape::NGon: return RegularPolygon(fixed, moving, g_PaintState.polygonSides);
    case LineShape::Circle: return RegularPolygon(fixed, moving, kCircleSides);
    }
    return {};
}

void PaintOutline(const StrokeSurface& surface, const QPolygon& corners) {
    const WaitCursor waiting;
    const RefreshHold hold;
    int dabIndex = 0;
    for (int i = 1; i < corners.size(); ++i) {
        if (!DrawLineStroke(surface, corners[i - 1], corners[i], dabIndex)) return;
    }
}
