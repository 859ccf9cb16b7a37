// The line tool's lines, regular polygons and circles, in points of the surface that they are drawn on.
#pragma once

#include <QPolygon>

class StrokeSurface;

// The corners of g_PaintState's line shape, dragged out from `fixed` to `moving`. A polygon has its centre at `fixed`,
// and starts and ends at `moving`. Empty when the two are one point.
QPolygon OutlineCorners(QPoint fixed, QPoint moving);

// Paints from corner to corner with the current brush and paint, as one undo step and with one refresh.
void PaintOutline(const StrokeSurface& surface, const QPolygon& corners);
