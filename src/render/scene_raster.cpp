#include "render/scene_raster.h"

#include <algorithm>
#include <vector>

#include "render/frame.h"
#include "render/rasteriser.h"
#include "render/screen_face.h"
#include "render/seam.h"

namespace {

// The values interpolated across a face: depth and texel position in 16.16, then one or three numbers for the light.
enum Value : std::size_t { kDepth, kColumn, kRow, kLight };

// Small enough to stay in the fastest cache until it is shaded.
constexpr std::size_t kBatchSize = 512;

// 16.16 texel positions along one side of a map, which repeats.
class MapAxis {
public:
    explicit MapAxis(int texels) : period_(static_cast<std::uint32_t>(texels) << kFractionBits) {}

    std::uint32_t Reduce(std::int64_t position) const {
        if (position < 0) position += period_;
        if (static_cast<std::uint64_t>(position) >= period_) [[unlikely]]
            position = (position % period_ + period_) % period_;
        return static_cast<std::uint32_t>(position);
    }

    // Of two reduced positions. Taking off a period too many wraps round to a larger number.
    std::uint32_t Add(std::uint32_t position, std::uint32_t step) const {
        return std::min(position + step, position + step - period_);
    }

private:
    std::uint32_t period_;
};

class SceneRaster {
public:
    SceneRaster(SceneRecord& scene, const FrameStyle& style, std::int16_t* depths, const FragmentSink& sink)
        : scene_(scene),
          style_(style),
          view_(scene.frameBuffer.Bounds().size()),
          depths_(depths),
          sink_(sink),
          batch_(kBatchSize + view_.width()) {}

    void AddFace(int face) {
        const ScreenFace pixels(scene_, face);
        if (!IsVisible(pixels)) return;
        if (scene_.faceMaterial[face] != material_) {
            Flush();
            material_ = scene_.faceMaterial[face];
        }
        const bool textured = IsTextured(style_.level) && scene_.materials[material_].paintable;
        scene_.faceDrawn[face] = textured;
        if (textured && style_.level == RenderLevel::SmoothBumped) {
            Fill<3>(face, pixels, textured);
        } else {
            Fill<1>(face, pixels, textured);
        }
    }

    void Flush() {
        if (batchCount_ > 0) sink_(material_, Fragments(batch_).first(batchCount_));
        batchCount_ = 0;
    }

private:
    bool IsVisible(const ScreenFace& pixels) const {
        const int leastFacing = IsTextured(style_.level) ? 1 : 0;
        if (pixels.Facing() < leastFacing && !style_.twoSided) return false;
        const QRect box = pixels.Box();
        return box.right() >= 0 && box.left() <= view_.width() && box.bottom() >= 0 && box.top() < view_.height() &&
               box.top() < box.bottom();
    }

    int CornerIntensity(int face, int corner) const {
        if (style_.level != RenderLevel::SmoothTextured && style_.level != RenderLevel::SmoothBumped) {
            return style_.lighting.FaceLight(scene_.normalX[face], scene_.normalY[face], scene_.normalZ[face]);
        }
        const auto& [x, y, z] = scene_.cornerNormals[corner];
        return style_.lighting.FaceLight(x[face], y[face], z[face]);
    }

    Vector3<int> ViewCornerNormal(int face, int corner) const {
        const auto& [x, y, z] = scene_.cornerNormals[corner];
        return style_.lighting.InLightSpace(x[face], y[face], z[face]);
    }

    template <std::size_t Lights>
    void Fill(int face, const ScreenFace& pixels, bool textured) {
        // An untextured face is rasterised as if it had a map of one texel.
        const QSize map = textured ? scene_.materials[material_].LayerBounds().size() : QSize(1, 1);
        const FaceMapping mapping = MappingOfFace(scene_, face);
        const auto vertices = VerticesOf(scene_, face);
        const auto cornerAt = [&](int corner, QPoint pixel) -> RasterCorner<kLight + Lights> {
            const std::int64_t depth = std::int64_t{scene_.screenDepth[vertices[corner]]} << kFractionBits;
            const std::int64_t column = mapping.u[corner] * map.width();
            const std::int64_t row = mapping.v[corner] * map.height();
            if constexpr (Lights == 1) {
                return {pixel, {depth, column, row, CornerIntensity(face, corner)}};
            } else {
                const auto [x, y, z] = ViewCornerNormal(face, corner);
                return {pixel, {depth, column, row, x, y, z}};
            }
        };
        const std::array corners = {cornerAt(0, pixels.a), cornerAt(1, pixels.b), cornerAt(2, pixels.c)};
        AddFragments<Lights>(Rasteriser(corners), MapAxis(map.width()), MapAxis(map.height()));
    }

    template <std::size_t Lights>
    void AddFragments(const Rasteriser<kLight + Lights>& triangle, MapAxis columns, MapAxis rows) {
        const auto& step = triangle.spanStep();
        const std::uint32_t columnStep = columns.Reduce(step[kColumn]);
        const std::uint32_t rowStep = rows.Reduce(step[kRow]);
        triangle.ForEachSpan(view_, [&](int y, int left, int right, auto values) {
            std::int16_t* const depthRow = depths_ + std::ptrdiff_t{y} * view_.width();
            std::uint32_t column = columns.Reduce(values[kColumn]);
            std::uint32_t row = rows.Reduce(values[kRow]);
            Fragment* next = &batch_[batchCount_];
            for (int x = left; x < right; ++x) {
                const auto depth = static_cast<std::int16_t>(values[kDepth] >> kFractionBits);
                if (depthRow[x] < depth) {
                    depthRow[x] = depth;
                    next->x = static_cast<std::uint16_t>(x);
                    next->y = static_cast<std::uint16_t>(y);
                    next->column = static_cast<std::uint16_t>(column >> kFractionBits);
                    next->row = static_cast<std::uint16_t>(row >> kFractionBits);
                    for (std::size_t i = 0; i < Lights; ++i) next->light[i] = static_cast<int>(values[kLight + i]);
                    ++next;
                }
                values[kDepth] += step[kDepth];
                column = columns.Add(column, columnStep);
                row = rows.Add(row, rowStep);
                for (std::size_t i = kLight; i < kLight + Lights; ++i) values[i] += step[i];
            }
            batchCount_ = next - batch_.data();
            if (batchCount_ >= kBatchSize) Flush();
        });
    }

    SceneRecord& scene_;
    const FrameStyle style_;
    const QSize view_;
    std::int16_t* const depths_;
    const FragmentSink& sink_;

    std::vector<Fragment> batch_;  // with room for one more span when it is all but full
    std::size_t batchCount_ = 0;
    int material_ = 0;  // of the batch
};

}  // namespace

void RasteriseScene(SceneRecord& scene, const FrameStyle& style, std::int16_t* depths, const FragmentSink& sink) {
    if (scene.frameBuffer.IsEmpty()) return;
    SceneRaster raster(scene, style, depths, sink);
    for (const ObjectRecord& object : scene.objects) {
        if (object.flags & ObjectFlags::Hidden) continue;
        for (const int face : FacesOf(object)) raster.AddFace(face);
    }
    raster.Flush();
}
