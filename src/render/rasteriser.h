// The scanline rasteriser: cuts a triangle into spans, and interpolates whole numbers across it.
//
// Its rounding decides every pixel of every level. Positions along x are 16.16, divisions truncate toward zero, and a
// triangle covers neither its bottom row nor the pixel of its right edge. With coordinates within
// kMaxScreenCoordinate and values within 47 bits, nothing overflows.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include <QPoint>
#include <QSize>

inline constexpr int kFractionBits = 16;

template <std::size_t Count>
using RasterValues = std::array<std::int64_t, Count>;

template <std::size_t Count>
struct RasterCorner {
    QPoint pixel;
    RasterValues<Count> values;
};

template <std::size_t Count>
class Rasteriser {
public:
    using Values = RasterValues<Count>;
    using Corner = RasterCorner<Count>;

    // The corners must outlive the rasteriser, and must not all lie in one row.
    explicit Rasteriser(const std::array<Corner, 3>& corners)
        : top_(&corners[0]), middle_(&corners[1]), bottom_(&corners[2]) {
        if (middle_->pixel.y() < top_->pixel.y()) std::swap(top_, middle_);
        if (bottom_->pixel.y() < top_->pixel.y()) std::swap(top_, bottom_);
        if (bottom_->pixel.y() < middle_->pixel.y()) std::swap(middle_, bottom_);

        longSlope_ = SlopeOf(*top_, *bottom_);
        longStep_ = StepOf(*top_, *bottom_);

        // The step along a span is measured on the widest one, between the long edge and the middle corner.
        const int upperRows = RowsBetween(*top_, *middle_);
        const std::int64_t width = (XOf(*middle_) - XOf(*top_) - longSlope_ * upperRows) >> kFractionBits;
        for (std::size_t i = 0; i < Count; ++i) {
            const std::int64_t rise = middle_->values[i] - top_->values[i] - longStep_[i] * upperRows;
            spanStep_[i] = width == 0 ? 0 : Quotient(rise, width);
        }
        upperSlope_ = upperRows > 0 ? SlopeOf(*top_, *middle_) : 0;
        longEdgeIsLeft_ = upperRows > 0 ? longSlope_ < upperSlope_ : width > 0;
    }

    // What the values gain from one pixel to the next on its right.
    const Values& spanStep() const { return spanStep_; }

    // Calls rule(y, left, right, values) for each span within the view: the pixels left to right - 1, and the values
    // at the first of them.
    template <class SpanRule>
    void ForEachSpan(QSize view, SpanRule rule) const {
        for (const bool upper : {true, false}) {
            const Corner& from = upper ? *top_ : *middle_;
            const Corner& to = upper ? *middle_ : *bottom_;
            const int firstRow = std::max(from.pixel.y(), 0);
            const int endRow = std::min(to.pixel.y(), view.height());
            if (firstRow >= endRow) continue;

            const std::int64_t shortSlope = upper ? upperSlope_ : SlopeOf(from, to);
            const Corner& leftStart = longEdgeIsLeft_ ? *top_ : from;
            const Corner& rightStart = longEdgeIsLeft_ ? from : *top_;
            const std::int64_t leftSlope = longEdgeIsLeft_ ? longSlope_ : shortSlope;
            const std::int64_t rightSlope = longEdgeIsLeft_ ? shortSlope : longSlope_;
            const Values rowStep = longEdgeIsLeft_ ? longStep_ : StepOf(from, to);

            std::int64_t leftX = XOf(leftStart) + leftSlope * (firstRow - leftStart.pixel.y());
            std::int64_t rightX = XOf(rightStart) + rightSlope * (firstRow - rightStart.pixel.y());
            Values values = Advanced(leftStart.values, rowStep, firstRow - leftStart.pixel.y());
            for (int y = firstRow; y < endRow; ++y) {
                const int left = static_cast<int>(leftX >> kFractionBits);
                const int right = std::min(static_cast<int>(rightX >> kFractionBits), view.width());
                if (std::max(left, 0) < right) {
                    rule(y, std::max(left, 0), right, left < 0 ? Advanced(values, spanStep_, -left) : values);
                }
                leftX += leftSlope;
                rightX += rightSlope;
                values = Advanced(values, rowStep, 1);
            }
        }
    }

private:
    // Truncated toward zero, as integer division is. A double divides faster than a 64-bit integer does, and gives the
    // same quotient while the dividend has fewer than 53 bits, which values within 47 bits keep to.
    static std::int64_t Quotient(std::int64_t dividend, std::int64_t divisor) {
        return static_cast<std::int64_t>(static_cast<double>(dividend) / static_cast<double>(divisor));
    }

    static std::int64_t XOf(const Corner& corner) { return std::int64_t{corner.pixel.x()} << kFractionBits; }
    static int RowsBetween(const Corner& from, const Corner& to) { return to.pixel.y() - from.pixel.y(); }
    static std::int64_t SlopeOf(const Corner& from, const Corner& to) {
        return Quotient(XOf(to) - XOf(from), RowsBetween(from, to));
    }

    // What the values gain from one row to the next along an edge.
    static Values StepOf(const Corner& from, const Corner& to) {
        Values step;
        for (std::size_t i = 0; i < Count; ++i)
            step[i] = Quotient(to.values[i] - from.values[i], RowsBetween(from, to));
        return step;
    }

    static Values Advanced(Values values, const Values& step, int times) {
        for (std::size_t i = 0; i < Count; ++i) values[i] += step[i] * times;
        return values;
    }

    const Corner* top_;
    const Corner* middle_;
    const Corner* bottom_;
    std::int64_t longSlope_;
    std::int64_t upperSlope_;
    bool longEdgeIsLeft_;
    Values longStep_;
    Values spanStep_;
};
