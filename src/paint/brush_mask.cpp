/*
 * Turns a brush record into a square of coverage bytes, either for the shared mask at the current
 * size or for a brush head. A defined brush is plotted point by point as nested outlines through a
 * MaskCanvas, which drops what falls outside the square. Other brushes have their stored head
 * enlarged by interpolation. BrushMaskAtCurrentSize rebuilds the mask only when its width no
 * longer fits g_BrushSizeIndex, so a change to the brush itself needs a call of BuildBrushMask.
 */
#include "paint/brush_mask.h"

#include <algorithm>
#include <cmath>

#include "library/paint_state.h"

namespace {

int LimitedSizeIndex() {
    return std::clamp(g_BrushSizeIndex, 1, kBrushSizeCount);
}

float LimitedExtent(int headPixels) {
    return static_cast<float>(std::clamp(headPixels, 1, kBrushHeadSide));
}

// A square of coverage bytes that starts at 0.
struct MaskCanvas {
    // Must hold 2 * radius + 1 rows, `stride` bytes apart, because Plot checks points against the
    // radius alone.
    std::uint8_t* bits;
    int stride;
    int radius;

    // The point is relative to the centre, and is dropped if it lies outside.
    void Plot(float x, float y, std::uint8_t coverage) const {
        // The casts cut towards zero and come before the test: with radius 15, a point at 15.7
        // still lands in column 15, while 16.0 is dropped.
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        if (std::abs(column) > radius || std::abs(row) > radius) return;
        bits[(radius + row) * stride + radius + column] = coverage;
    }
};

// A defined brush is drawn as nested outlines, numbered by u from 0 at the centre to the radius at the rim. All of it
// is single precision, running sums included: their rounding decides which pixel a point falls on.
class DefinedBrush {
public:
    // An outline's half width and half height are u times `xScale` and `yScale`.
    DefinedBrush(const BrushRecord& brush, int sizeIndex, float xScale, float yScale)
        : shape_(brush.Brush_Shape),
          xScale_(xScale),
          yScale_(yScale),
          featherWidth_(static_cast<float>(std::clamp(brush.Feathering, 0, kBrushHeadSide) * sizeIndex)) {
        constexpr float kHalfTurnsPerDegree = 0.0055555557F;
        constexpr float kHalfTurn = 3.141593F;
        const float angle = static_cast<float>(brush.Rotation) * kHalfTurnsPerDegree * kHalfTurn;
        sin_ = std::sin(angle);
        cos_ = std::cos(angle);
    }

    void Draw(const MaskCanvas& canvas) const {
        if (shape_ == BrushShape::Circle) DrawEllipses(canvas);
        if (shape_ == BrushShape::Rectangle) DrawRectangles(canvas);
    }

private:
    static constexpr float kPointSpacing = 0.5F;  // pixels; close enough to leave no holes

    // Full up to the solid radius, then falling evenly to 0 at the rim. With radius 15 and feather
    // width 5, u = 10 gives 255, u = 12 gives 255 - 2 * 51 = 153 and u = 15 gives 0. Without
    // feathering the solid radius is the whole radius, so the first return is taken for every u up
    // to the rim and nothing is divided by zero.
    std::uint8_t CoverageAt(float u, int radius) const {
        const float solidRadius = static_cast<float>(radius) - featherWidth_;
        if (u <= solidRadius) return 255;
        return static_cast<std::uint8_t>(static_cast<int>(255 - (u - solidRadius) * (255 / featherWidth_)));
    }

    // From the centre outward.
    void DrawEllipses(const MaskCanvas& canvas) const {
        constexpr float kArcBetweenPoints = 0.47123894F;
        constexpr float kFullTurn = 6.283186F;
        float halfWidth = 0;
        float halfHeight = 0;
        for (float u = kPointSpacing; u <= static_cast<float>(canvas.radius); u += kPointSpacing) {
            halfWidth += xScale_ * kPointSpacing;
            halfHeight += yScale_ * kPointSpacing;
            const std::uint8_t coverage = CoverageAt(u, canvas.radius);
            // The angle step shrinks as u grows, which keeps the points about equally far apart on
            // every outline: some 7 points at u = 0.5 and about 200 at u = 15.
            for (float angle = 0; angle <= kFullTurn; angle += kArcBetweenPoints / u) {
                const float x = halfWidth * std::sin(angle);
                const float y = halfHeight * std::cos(angle);
                canvas.Plot(x * cos_ - y * sin_, x * sin_ + y * cos_, coverage);
            }
        }
    }

    // From the rim inward.
    void DrawRectangles(const MaskCanvas& canvas) const {
        float halfWidth = xScale_ * static_cast<float>(canvas.radius);
        float halfHeight = yScale_ * static_cast<float>(canvas.radius);
        // Each rectangle is filled whole and the next smaller one overwrites its middle, so a
        // pixel ends with the coverage of the innermost rectangle that reaches it. Going outward
        // instead would leave the rim's coverage everywhere.
        for (int u = canvas.radius; u >= 0; --u) {
            FillRectangle(canvas, halfWidth, halfHeight, CoverageAt(static_cast<float>(u), canvas.radius));
            halfWidth -= xScale_;
            halfHeight -= yScale_;
        }
    }

    void FillRectangle(const MaskCanvas& canvas, float halfWidth, float halfHeight, std::uint8_t coverage) const {
        // The corner (-halfWidth, -halfHeight) after rotation. The loops then walk along the
        // rotated axes by adding steps, so no point needs a rotation of its own.
        float startColumn = -halfWidth * cos_ + halfHeight * sin_;
        float startRow = -halfWidth * sin_ - halfHeight * cos_;
        for (float x = -halfWidth; x <= halfWidth; x += kPointSpacing) {
            float column = startColumn;
            float row = startRow;
            for (float y = -halfHeight; y <= halfHeight; y += kPointSpacing) {
                canvas.Plot(column, row, coverage);
                column -= kPointSpacing * sin_;
                row += kPointSpacing * cos_;
            }
            startColumn += kPointSpacing * cos_;
            startRow += kPointSpacing * sin_;
        }
    }

    BrushShape shape_;
    float xScale_;
    float yScale_;
    float featherWidth_;
    float sin_;
    float cos_;
};

void DrawProceduralBrush(const BrushRecord& brush, int sizeIndex, CDIB& mask) {
    // Dividing by the mask's width makes the outline at the rim about extent times sizeIndex
    // pixels across. An extent of 10 at size index 2 gives 20 / 61, or about 0.33 per unit of u,
    // and so a half width of about 9.8 at u = 30.
    const auto scaleOf = [&](int extent) {
        return LimitedExtent(extent) * static_cast<float>(sizeIndex) / static_cast<float>(mask.width());
    };
    DefinedBrush(brush, sizeIndex, scaleOf(brush.X_Size), scaleOf(brush.Y_Size))
        .Draw({mask.bits(), mask.Stride(), mask.width() / 2});
}

// Bilinear: every sizeIndex-th row and column of the mask is one of the head's.
void ScaleBrushHead(const BrushRecord& brush, int sizeIndex, CDIB& mask) {
    const double weightPerPixel = 1.0F / static_cast<float>(sizeIndex);
    // The remainder says how far the pixel lies past its head column or row. At size index 2, x =
    // 5 lies halfway between head columns 2 and 3.
    const auto between = [&](double first, double second, int position) {
        return first + (second - first) * (position % sizeIndex) * weightPerPixel;
    };
    const auto head = [&](int column, int row) {
        // The last row and column have no neighbour beyond them, so they stand in for it and the
        // read stays inside the head.
        constexpr int kLast = kBrushHeadSide - 1;
        return brush.BrushHead[std::min(row, kLast) * kBrushHeadSide + std::min(column, kLast)];
    };
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const int column = x / sizeIndex;
            const int row = y / sizeIndex;
            const double top = between(head(column, row), head(column + 1, row), x);
            const double bottom = between(head(column, row + 1), head(column + 1, row + 1), x);
            *mask.Texel(x, y) = static_cast<std::uint8_t>(between(top, bottom, y));
        }
    }
}

}  // namespace

void BuildBrushMask(const BrushRecord& brush) {
    const int sizeIndex = LimitedSizeIndex();
    const int diameter = g_BrushDiameters[sizeIndex - 1];
    if (!g_BrushMask.Create8Grey(diameter, diameter)) return;  // an empty mask paints nothing
    if (brush.Brush_Type == BrushType::Defined) {
        DrawProceduralBrush(brush, sizeIndex, g_BrushMask);
    } else {
        ScaleBrushHead(brush, sizeIndex, g_BrushMask);
    }
}

const CDIB& BrushMaskAtCurrentSize() {
    if (g_BrushMask.width() != g_BrushDiameters[LimitedSizeIndex() - 1]) BuildBrushMask(g_PaintState.currentBrush());
    return g_BrushMask;
}

BrushHeadBytes GenerateBrushHead(const BrushRecord& brush) {
    constexpr float kScalePerPixel = 1.0F / kBrushHeadSide;
    BrushHeadBytes head{};
    // Drawn as at size index 1, so the feathering is not multiplied. Bytes that no outline reaches
    // keep the 0 they were initialised with.
    DefinedBrush(brush, 1, LimitedExtent(brush.X_Size) * kScalePerPixel, LimitedExtent(brush.Y_Size) * kScalePerPixel)
        .Draw({head.data(), kBrushHeadSide, kBrushHeadSide / 2});
    return head;
}
