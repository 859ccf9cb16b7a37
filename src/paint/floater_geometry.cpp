/*
 * Relates the texels of the map to those of the floater, which is scaled and turned about its
 * middle. The constructor copies position, scale and angle and works out the bounds, so a later
 * change to the floater needs a new object. The queries go backwards, from a point on the map to
 * the floater's texel under it. A drop asks for nine points of a texel, the preview for the middle
 * one alone.
 */
#include "paint/floater_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QPolygon>
#include <QtMath>

#include "scene/scene.h"
#include "scene/texture_position.h"

namespace {

constexpr std::array kSampleOffsets = {0.0, 0.3333, 0.6666};
constexpr double kMiddleOffset = kSampleOffsets[1];

// Exact at quarter turns, where sample points lie on the very edges of texels.
double SineOf(int degrees) {
    // The sine of 180 degrees comes out near 1.2e-16 instead of 0, enough to push a point over an
    // edge.
    const double sine = std::sin(qDegreesToRadians(degrees));
    return degrees % 90 == 0 ? std::round(sine) : sine;
}

// A floater scaled to the limit would go round the map thousands of times, and take hours to drop.
QRect ReachAround(QPoint centre, QSize map) {
    // On a map 256 texels wide the floater may still go round about eight times.
    constexpr int kLeastReach = 1024;
    const QPoint reach(std::max(map.width(), kLeastReach), std::max(map.height(), kLeastReach));
    return {centre - reach, centre + reach};
}

}  // namespace

FloaterGeometry::FloaterGeometry(const FloaterRecord& floater)
    : size_(floater.planes.Size()),
      map_(g_Scene.materials[floater.material].LayerBounds().size()),
      centre_(floater.leftColumn + size_.width() / 2, floater.topRow + size_.height() / 2),
      scale_(g_FloaterScaleX, g_FloaterScaleY),
      sine_(SineOf(g_FloaterAngle)),
      cosine_(SineOf(g_FloaterAngle + 90)),
      bounds_({floater.leftColumn, floater.topRow}, size_) {
    // An unchanged floater keeps its plain rectangle. The box round the corners counts both ends:
    // a side of 5 has its edges at -2 and 3, which makes six columns.
    const bool identity = g_FloaterAngle == 0 && scale_ == QPoint(kUnitFloaterScale, kUnitFloaterScale);
    if (!identity) bounds_ = TransformedBounds() & ReachAround(centre_, map_);
}

QRect FloaterGeometry::TransformedBounds() const {
    const auto edges = [](int side, int scale) {
        return std::array{-(side / 2) * scale / kUnitFloaterScale, (side - side / 2) * scale / kUnitFloaterScale};
    };
    QPolygon corners;
    for (const int x : edges(size_.width(), scale_.x())) {
        for (const int y : edges(size_.height(), scale_.y())) {
            corners << QPoint(static_cast<int>(x * cosine_ - y * sine_), static_cast<int>(x * sine_ + y * cosine_));
        }
    }
    return corners.boundingRect().translated(centre_);
}

std::optional<QPoint> FloaterGeometry::TexelUnder(double column, double row) const {
    const double across = column - centre_.x();
    const double up = row - centre_.y();
    const QPoint middle(size_.width() / 2, size_.height() / 2);
    // The turn is undone first, then the scale. At twice the unit scale, a point 10 columns right
    // of the centre lies 5 columns right of the floater's middle.
    const double x = middle.x() + (across * cosine_ + up * sine_) * kUnitFloaterScale / scale_.x();
    const double y = middle.y() + (up * cosine_ - across * sine_) * kUnitFloaterScale / scale_.y();
    // Tested before the cast, which cuts towards zero and would turn -0.5 into texel 0.
    if (x < 0 || x >= size_.width() || y < 0 || y >= size_.height()) return {};
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

FloaterGeometry::Samples FloaterGeometry::SamplesOf(QPoint texel) const {
    Samples samples;
    for (const double up : kSampleOffsets) {
        for (const double across : kSampleOffsets) {
            if (const auto sample = TexelUnder(texel.x() + across, texel.y() + up)) samples.append(*sample);
        }
    }
    return samples;
}

std::optional<QPoint> FloaterGeometry::ShownOn(QPoint texel) const {
    // The last row of the bounds that wraps onto this texel: with a bottom of 300, a map height of
    // 256 and row 10, it is 300 - 34 = 266. The search goes back from there in steps of the map's
    // size, to row 10 next, so the first hit is the part that a drop would write last.
    const int lastRow = bounds_.bottom() - WrapIndex(bounds_.bottom() - texel.y(), map_.height());
    const int lastColumn = bounds_.right() - WrapIndex(bounds_.right() - texel.x(), map_.width());
    for (int row = lastRow; row >= bounds_.top(); row -= map_.height()) {
        for (int column = lastColumn; column >= bounds_.left(); column -= map_.width()) {
            if (const auto shown = TexelUnder(column + kMiddleOffset, row + kMiddleOffset)) return shown;
        }
    }
    return {};
}
