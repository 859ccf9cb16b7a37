// Where the floater lies on its material, turned and scaled as it is now.
#pragma once

#include <optional>

#include <QPoint>
#include <QRect>
#include <QVarLengthArray>

#include "paint/floater.h"

class FloaterGeometry {
public:
    // A drop looks at 3 by 3 points of each texel of the map.
    static constexpr int kSampleCount = 9;
    using Samples = QVarLengthArray<QPoint, kSampleCount>;

    // The floater's material must be paintable.
    explicit FloaterGeometry(const FloaterRecord& floater);

    // The box round its corners, which wraps round where it reaches beyond the map.
    const QRect& Bounds() const { return bounds_; }

    // The floater's texels under the sample points of a texel of the bounds. Points that miss it are left out.
    Samples SamplesOf(QPoint texel) const;
    // The floater's texel that the preview shows on a texel of the map. Where it overlaps itself, its later part.
    std::optional<QPoint> ShownOn(QPoint texel) const;

private:
    QRect TransformedBounds() const;
    std::optional<QPoint> TexelUnder(double column, double row) const;

    QSize size_;
    QSize map_;
    QPoint centre_;
    QPoint scale_;
    double sine_;
    double cosine_;
    QRect bounds_;
};
