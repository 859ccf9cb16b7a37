// How rubber bands and selection rectangles are drawn over a view.
#pragma once

#include <QPainter>
#include <QPolygonF>

// Black dashes on a white line, which show on any colour.
inline void DrawRubberBand(QPainter& painter, const QPolygonF& line, Qt::PenStyle dashes = Qt::DashDotLine) {
    painter.save();
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPolyline(line);
    painter.setPen(QPen(Qt::black, 1, dashes));
    painter.drawPolyline(line);
    painter.restore();
}
