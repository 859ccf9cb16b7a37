/*
 * Turns the faces of objects that are not hidden into fragments, testing each pixel against the
 * z-buffer. AddFace drops faces that cannot show and picks how many light values to interpolate,
 * Fill works out the values at the corners, and AddFragments steps them along the spans. Fragments
 * that pass gather in a batch of a single material, which goes to the sink when it is full, when
 * the material changes and at the end. The z-buffer is not cleared here, so what it holds
 * beforehand takes part in the test.
 */
#include "render/scene_raster.h"

#include <algorithm>
#include <vector>

#include "render/frame.h"
#include "render/rasteriser.h"
#include "render/screen_face.h"
#include "render/seam.h"

namespace {

// The values interpolated across a face: depth and texel position in 16.16, then the light's intensity, or the normal
// in light space, its z times kUnitNormal and the diffuse level times its z.
enum Value : std::size_t { kDepth, kColumn, kRow, kLight };
constexpr std::size_t kNormalValues = 3;
constexpr std::size_t kBumpedValues = kNormalValues + 2;

// Small enough to stay in the fastest cache until it is shaded.
constexpr std::size_t kBatchSize = 512;

// The column or row at a 16.16 position along a side of the map, which repeats every `period`. The position is brought
// into the map too, so that the pixels after it need no division.
std::uint16_t TexelAlong(std::int64_t& position, std::int64_t period) {
    // As unsigned, a negative position becomes huge, so one comparison catches both ends. In a map
    // 256 wide, one texel left of the edge is -65536; the remainder keeps its sign, and adding the
    // period of 16777216 gives column 255.
    if (static_cast<std::uint64_t>(position) >= static_cast<std::uint64_t>(period)) [[unlikely]] {
        position %= period;
        if (position < 0) position += period;
    }
    return static_cast<std::uint16_t>(position >> kFractionBits);
}

class SceneRaster {
public:
    SceneRaster(SceneRecord& scene, const FrameStyle& style, const FragmentSink& sink)
        : scene_(scene),
          style_(style),
          view_(scene.frameBuffer.Bounds().size()),
          stride_(scene.frameBuffer.Stride()),
          depths_(scene.frameBuffer.zBuffer()),
          sink_(sink),
          batch_(kBatchSize + view_.width()) {}

    void AddFace(int face) {
        const ScreenFace pixels(scene_, face);
        if (!IsVisible(pixels)) return;
        if (scene_.faceMaterial[face] != material_) {
            // The sink is told one material for the whole batch, so the old batch must leave
            // before material_ changes.
            Flush();
            material_ = scene_.faceMaterial[face];
        }
        const bool textured = IsTextured(style_.level) && scene_.materials[material_].paintable;
        scene_.faceDrawn[face] = textured;
        if (textured && style_.level == RenderLevel::SmoothBumped) {
            Fill<kBumpedValues>(face, pixels, textured);
        } else {
            Fill<1>(face, pixels, textured);
        }
    }

    void Flush() {
        if (next_ != batch_.data()) sink_(material_, {batch_.data(), next_});
        // The same memory is filled again from the start, so a sink must use or copy the fragments
        // before it returns.
        next_ = batch_.data();
    }

private:
    bool IsVisible(const ScreenFace& pixels) const {
        // Facing() is 0 for a face seen edge-on: the textured levels drop it, the others let it
        // through. A two-sided style passes this test whichever way the face is turned.
        const int leastFacing = IsTextured(style_.level) ? 1 : 0;
        if (pixels.Facing() < leastFacing && !style_.twoSided) return false;
        const QRect box = pixels.Box();
        return box.right() >= 0 && box.left() <= view_.width() && box.bottom() >= 0 && box.top() < view_.height() &&
               box.top() < box.bottom();
    }

    int CornerIntensity(int face, int corner) const {
        // At these levels all three corners get the light of the face's own normal, so
        // interpolation leaves it constant.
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

    // Lights is the number of values that follow depth, column and row: one intensity, or the five
    // that bump shading needs.
    template <std::size_t Lights>
    void Fill(int face, const ScreenFace& pixels, bool textured) {
        // An untextured face is rasterised as if it had a map of one texel.
        const QSize map = textured ? scene_.materials[material_].LayerBounds().size() : QSize(1, 1);
        // A closed seam can put a corner beyond the map: u values of 62259 and 3277 become 62259
        // and 68813. TexelAlong brings the positions back inside.
        const FaceMapping mapping = MappingOfFace(scene_, face);
        const auto vertices = VerticesOf(scene_, face);
        const auto cornerAt = [&](int corner, QPoint pixel) -> RasterCorner<kLight + Lights> {
            const std::int64_t depth = std::int64_t{scene_.screenDepth[vertices[corner]]} << kFractionBits;
            // A 16.16 fraction of the map times its width is a 16.16 column: 0x8000, half the map,
            // times 256 gives column 128.
            const std::int64_t column = mapping.u[corner] * map.width();
            const std::int64_t row = mapping.v[corner] * map.height();
            if constexpr (Lights == 1) {
                return {pixel, {depth, column, row, CornerIntensity(face, corner)}};
            } else {
                const auto [x, y, z] = ViewCornerNormal(face, corner);
                return {pixel,
                        {depth, column, row, x, y, z, std::int64_t{z} * kUnitNormal, style_.lighting.DiffuseTimes(z)}};
            }
        };
        const std::array corners = {cornerAt(0, pixels.a), cornerAt(1, pixels.b), cornerAt(2, pixels.c)};
        AddFragments<Lights>(Rasteriser(corners), map);
    }

    template <std::size_t Lights>
    void AddFragments(const Rasteriser<kLight + Lights>& triangle, QSize map) {
        const auto step = triangle.spanStep();
        const std::int64_t columnPeriod = std::int64_t{map.width()} << kFractionBits;
        const std::int64_t rowPeriod = std::int64_t{map.height()} << kFractionBits;
        triangle.ForEachSpan(view_, [&](std::ptrdiff_t y, std::ptrdiff_t left, std::ptrdiff_t right, auto values) {
            // The z-buffer has one entry per pixel and no padding, so its rows are the view's
            // width apart, not the stride.
            std::int16_t* const depthRow = depths_ + y * view_.width();
            auto pixel = static_cast<std::uint32_t>(y * stride_ + left * kBytesPerPixel);
            Fragment* next = next_;
            for (std::int16_t& nearest : std::span(depthRow + left, depthRow + right)) {
                const auto depth = static_cast<std::int16_t>(values[kDepth] >> kFractionBits);
                // At equal depth the face drawn earlier stays. A pixel can pass again for a nearer
                // face, and its fragments then follow one another from far to near, so they must
                // be shaded in this order for the nearest to win.
                if (nearest < depth) {
                    nearest = depth;
                    next->pixel = pixel;
                    // Wrapping changes the stored position by whole periods, so the steps that
                    // follow still reach the right texels.
                    next->column = TexelAlong(values[kColumn], columnPeriod);
                    next->row = TexelAlong(values[kRow], rowPeriod);
                    for (std::size_t i = 0; i < std::min(Lights, kNormalValues); ++i)
                        next->light[i] = static_cast<int>(values[kLight + i]);
                    if constexpr (Lights == kBumpedValues) {
                        next->scaledZ = static_cast<double>(values[kLight + kNormalValues]);
                        // The light of the untilted normal, which shading takes where the bump map
                        // is flat.
                        next->light[kNormalValues] = style_.lighting.LightOfDiffuse(values[kLight + kNormalValues + 1]);
                    }
                    ++next;
                }
                pixel += kBytesPerPixel;
                // Stepped for hidden pixels too, or the next visible one would get the values of a
                // pixel further left.
                for (std::size_t i = 0; i < values.size(); ++i) values[i] += step[i];
            }
            // Must be stored before Flush, which takes the end of the batch from next_.
            next_ = next;
            if (next >= full_) Flush();
        });
    }

    SceneRecord& scene_;
    const FrameStyle style_;
    const QSize view_;
    const int stride_;
    std::int16_t* const depths_;
    // A reference, so the caller's sink must outlive this object.
    const FragmentSink& sink_;

    std::vector<Fragment> batch_;  // with room for one more span when it is all but full
    // Points into batch_, which therefore has to be declared before it and must not be resized.
    Fragment* next_ = batch_.data();
    // A mark for flushing, not the end of the memory: a span starts with at most 511 fragments
    // waiting, and the room beyond the mark takes a span as wide as the view.
    const Fragment* const full_ = next_ + kBatchSize;
    int material_ = 0;  // of the batch
};

}  // namespace

void RasteriseScene(SceneRecord& scene, const FrameStyle& style, const FragmentSink& sink) {
    if (scene.frameBuffer.IsEmpty()) return;
    SceneRaster raster(scene, style, sink);
    for (const ObjectRecord& object : scene.objects) {
        if (object.flags & ObjectFlags::Hidden) continue;
        for (int face = object.firstFace; face < EndFaceOf(object); ++face) raster.AddFace(face);
    }
    raster.Flush();
}
