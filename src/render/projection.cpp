/*
 * Projects the scene's vertices to whole pixels and depths, using a transform built from the
 * scene's own view settings. TransformVertices also publishes that transform and the box round the
 * result in globals, so later readers such as picking see the view as last projected, not as since
 * changed.
 */
#include "render/projection.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRadiansPerUnit = 0.0061359377F;
constexpr float kUnitsPerRadian = 162.97427F;
constexpr int kEmptyBoundsEdge = 32000;

// The mask acts as a remainder only while kFullTurn is a power of two. It also brings negative
// angles into range: -1 becomes kFullTurn - 1.
float WithinOneTurn(std::int32_t angle) {
    return static_cast<float>(angle & (kFullTurn - 1));
}

Rotation RotationOfRadians(double aboutX, double aboutY, double aboutZ) {
    const auto sine = [](double angle) { return static_cast<float>(std::sin(angle)); };
    const auto cosine = [](double angle) { return static_cast<float>(std::cos(angle)); };
    return {sine(aboutX), cosine(aboutX), sine(aboutY), cosine(aboutY), sine(aboutZ), cosine(aboutZ)};
}

ViewTransform TransformOfView(const SceneRecord& scene) {
    // Dividing can round differently from RotationOf's multiplying, and the pixels follow the division.
    const auto radians = [](std::int32_t angle) { return WithinOneTurn(angle) / kUnitsPerRadian; };
    // Filled by position: the Rotation base first, then the members in the order ViewTransform
    // declares them. Halving is whole, so a width of 641 puts the centre at 320.
    return {RotationOfRadians(radians(scene.rotX), radians(scene.rotY), radians(scene.rotZ)),
            scene.viewWidth / 2,
            scene.viewHeight / 2,
            scene.zoom,
            scene.panX,
            scene.panY,
            scene.modelScale};
}

}  // namespace

Rotation RotationOf(std::int32_t aboutX, std::int32_t aboutY, std::int32_t aboutZ) {
    const auto radians = [](std::int32_t angle) { return WithinOneTurn(angle) * kRadiansPerUnit; };
    return RotationOfRadians(radians(aboutX), radians(aboutY), radians(aboutZ));
}

void TransformVertices(SceneRecord& scene) {
    const ViewTransform transform = TransformOfView(scene);
    // The edges start inside out, so that vertices pull them into place. Without a vertex, left
    // stays beyond right and the box is invalid.
    int left = kEmptyBoundsEdge;
    int top = kEmptyBoundsEdge;
    int right = -kEmptyBoundsEdge;
    int bottom = -kEmptyBoundsEdge;
    for (std::size_t vertex = 0; vertex < scene.x.size(); ++vertex) {
        const Vector3<float> projected = transform.Project(scene.x[vertex], scene.y[vertex], scene.z[vertex]);
        const int x = TruncateWithin(projected.x, kMaxScreenCoordinate);
        const int y = TruncateWithin(projected.y, kMaxScreenCoordinate);
        scene.screenX[vertex] = x;
        scene.screenY[vertex] = y;
        scene.screenDepth[vertex] = TruncateWithin(projected.z, kMaxScreenCoordinate);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    // Set after the loop, together with the bounds, so both belong to the screen coordinates just
    // stored.
    g_ViewTransform = transform;
    // setCoords takes the last column and row as they are, so a single vertex gives a box of 1 by
    // 1.
    g_FrameBounds.setCoords(left, top, right, bottom);
}
