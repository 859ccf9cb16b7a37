/*
 * Works out where dabs fall, either by snapping the pointer to a grid or by dividing a stretch of
 * the stroke into equal steps.
 */
#include "paint/dab_spacing.h"

#include <algorithm>
#include <cmath>

#include "paint/brush_mask.h"

namespace {

// A spacing of 0 would divide by zero in NearestMultiple.
int LimitedSpacing(std::int32_t spacing) {
    constexpr int kBeyondAnySurface = 1 << 28;
    return std::clamp(spacing, 1, kBeyondAnySurface);
}

// Halves round away from zero.
int NearestMultiple(int distance, int step) {
    // Division cuts toward zero, so half a step is added away from it: with step 10, 14 gives 10,
    // 15 gives 20 and -15 gives -20.
    return (distance + (distance >= 0 ? step / 2 : -step / 2)) / step * step;
}

}  // namespace

DabGrid::DabGrid(QPoint anchor, const BrushRecord& brush)
    : anchor_(anchor), step_(LimitedSpacing(brush.XSpacing), LimitedSpacing(brush.YSpacing)), lastPoint_(anchor) {}

std::optional<QPoint> DabGrid::Enter(QPoint place) {
    const QPoint away = place - anchor_;
    const QPoint point = anchor_ + QPoint(NearestMultiple(away.x(), step_.x()), NearestMultiple(away.y(), step_.y()));
    if (point == lastPoint_) return {};
    lastPoint_ = point;
    return point;
}

std::vector<QPoint> InterpolatePlaces(QPoint from, QPoint way, const BrushRecord& brush) {
    const double length = std::hypot(way.x(), way.y());
    const int step = LimitedSpacing(brush.XSpacing) * g_BrushSizeIndex;
    std::vector<QPoint> places;
    // A way of (10, 0) with step 4 gives offsets 0, 4 and 8. A way of no length gives no places,
    // which also avoids dividing by zero.
    for (double done = 0; done < length; done += step) {
        const auto partOf = [&](int whole) { return static_cast<int>(std::floor(whole * done / length)); };
        places.push_back(from + QPoint(partOf(way.x()), partOf(way.y())));
    }
    return places;
}
