// Where the dabs of a stroke fall when they do not simply follow the pointer. Places are in the surface's own units.
#pragma once

#include <optional>
#include <vector>

#include <QPoint>

#include "library/brush_record.h"

// Auto and Manual spacing: dabs sit on a grid of the brush's spacing through the stroke's first place.
class DabGrid {
public:
    DabGrid(QPoint anchor, const BrushRecord& brush);

    // The grid point nearest to `place`; nothing while that is still the last one, or the anchor at the start.
    std::optional<QPoint> Enter(QPoint place);

private:
    QPoint anchor_;
    QPoint step_;
    QPoint lastPoint_;
};

// Continuous spacing: places the brush's X spacing times the size index apart, starting on `from` and stopping short of
// the end of `way`.
std::vector<QPoint> InterpolatePlaces(QPoint from, QPoint way, const BrushRecord& brush);
