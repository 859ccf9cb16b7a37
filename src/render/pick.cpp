#include "render/pick.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/last_frame.h"
#include "render/projection.h"
#include "render/screen_face.h"
#include "render/seam.h"

namespace {

// Behind everything that the projection of a centred model can give.
constexpr double kFarthestDepth = -32000;

// A face projected without truncation, with the picked pixel as the origin.
class PickedTriangle {
public:
    PickedTriangle(const SceneData& scene, int face, QPoint pixel) {
        const auto vertices = VerticesOf(scene, face);
        for (int corner = 0; corner < 3; ++corner) {
            const int vertex = vertices[corner];
            const Vector3<float> projected = g_ViewTransform.Project(scene.x[vertex], scene.y[vertex], scene.z[vertex]);
            corners_[corner] = QPointF(projected.x, projected.y) - pixel;
            depths_[corner] = projected.z;
        }
        // Each is the edge function of the opposite edge, which is not negative inside a front face.
        for (int corner = 0; corner < 3; ++corner) {
            const QPointF from = corners_[(corner + 1) % 3];
            const QPointF to = corners_[(corner + 2) % 3];
            weights_[corner] = to.x() * from.y() - from.x() * to.y();
        }
    }

    // An edge counts as inside; a face without area has no inside.
    bool HoldsPixel() const {
        return std::ranges::all_of(weights_, [](double weight) { return weight >= 0; }) && std::isnormal(TotalWeight());
    }

    double Depth() const { return Interpolate(depths_); }

    // Only the low bits of a coordinate matter, so one that is too large for an int may lose the others.
    int Coordinate(const CornerCoordinates& corners) const {
        return static_cast<int>(static_cast<std::int64_t>(Interpolate(corners)));
    }

private:
    double TotalWeight() const { return weights_[0] + weights_[1] + weights_[2]; }

    // Exact when the three are equal, so that faces in one plane facing the viewer really tie.
    template <class T>
    double Interpolate(const std::array<T, 3>& values) const {
        const auto fromFirst = [&](int corner) { return static_cast<double>(values[corner] - values[0]); };
        return static_cast<double>(values[0]) +
               (weights_[1] * fromFirst(1) + weights_[2] * fromFirst(2)) / TotalWeight();
    }

    std::array<QPointF, 3> corners_;
    std::array<double, 3> depths_;
    std::array<double, 3> weights_;
};

}  // namespace

std::optional<PickHit> PickFaceAtPoint(const SceneRecord& scene, QPoint pixel) {
    if (!g_LastFrame.ShowsPaintOf(scene)) return std::nullopt;

    std::optional<PickHit> hit;
    double nearestDepth = kFarthestDepth;
    FaceGrid::Entry nearest{-1, -1};
    g_LastFrame.ForEachFaceAround(scene, pixel, [&](FaceGrid::Entry entry) {
        if (scene.objects[entry.object].flags & ObjectFlags::Frozen) return;
        const PickedTriangle triangle(scene, entry.face, pixel);
        if (!triangle.HoldsPixel()) return;
        // Of faces equally near, the one drawn last.
        const double depth = triangle.Depth();
        if (depth < nearestDepth || (depth == nearestDepth && entry < nearest)) return;
        nearestDepth = depth;
        nearest = entry;
        const FaceMapping mapping = MappingOfFace(scene, entry.face);
        hit = {entry.face, {triangle.Coordinate(mapping.u), triangle.Coordinate(mapping.v)}};
    });
    return hit;
}
