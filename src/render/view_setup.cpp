/*
 * Sets the scene's zoom and pan, either to defaults or so that something fits the view. Both
 * zooming functions get their factor from ScaleToFit, the smaller of the two ratios of view to
 * box, and check that it fits a float before storing it. Pan is in units of the model, zoom in
 * pixels per unit.
 */
#include "render/view_setup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "library/paint_state.h"
#include "render/projection.h"

namespace {

constexpr double kShareOfViewFilled = 0.85;

// The range of the values added to it.
struct Extent {
    // Starts reversed, so the first value sets both ends. With nothing added, the length is
    // clamped to 0 and the centre comes out as 0.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();

    void Add(float value) {
        if (!std::isfinite(value)) return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    double Length() const { return std::max(double{high} - low, 0.0); }
    float Centre() const { return static_cast<float>((double{low} + high) / 2); }
};

// The factor by which a box just fits the view; infinite for a box without width or height.
double ScaleToFit(const SceneRecord& scene, double width, double height) {
    const auto ratio = [](int pixels, double length) {
        // Infinity leaves the choice to the other direction. If both lengths are 0 the result
        // stays infinite, and callers must test it.
        return length > 0 ? std::max(pixels, 1) / length : std::numeric_limits<double>::infinity();
    };
    return std::min(ratio(scene.viewWidth, width), ratio(scene.viewHeight, height));
}

bool FitsFloat(double value) {
    // False for infinity and for NaN as well.
    return std::abs(value) <= std::numeric_limits<float>::max();
}

}  // namespace

void ResetSceneView(SceneRecord& scene) {
    scene.objectCount = kNoScene;
    scene.navigationMode = NavigationMode::None;
    // A fresh view resets the fields not named here, while the pan and modelScale carry over.
    scene.View() = {.panX = scene.panX, .panY = scene.panY, .modelScale = scene.modelScale};
    scene.wireAcceleration = 1;
    g_PaintState.currentTool = ToolId::None;
}

void ZoomExtents(SceneRecord& scene) {
    const Rotation rotation = RotationOf(scene.rotX, scene.rotY, scene.rotZ);
    Extent across;
    Extent down;
    for (std::size_t vertex = 0; vertex < scene.x.size(); ++vertex) {
        const Vector3<float> turned = rotation.Rotate(scene.x[vertex], scene.y[vertex], scene.z[vertex]);
        across.Add(turned.x);
        down.Add(turned.y);
    }
    // A model 4 by 2 units in a view of 800 by 600 gives the smaller of 200 and 300, times 0.85:
    // 170.
    const double zoom = ScaleToFit(scene, across.Length(), down.Length()) * kShareOfViewFilled;
    scene.zoom = FitsFloat(zoom) ? static_cast<float>(zoom) : 1;
    scene.panX = -across.Centre();
    scene.panY = -down.Centre();
}

void ZoomToBox(SceneRecord& scene, QPoint corner, QPoint oppositeCorner) {
    const QPointF diagonal = QPointF(oppositeCorner) - corner;
    // A zoom of 0 would be divided by below.
    if (diagonal.x() == 0 || diagonal.y() == 0 || scene.zoom == 0) return;

    // The pan moves by whole units of the model, so a box smaller than one unit is not quite centred.
    const QPointF toViewCentre = QPoint(scene.viewWidth / 2, scene.viewHeight / 2) - (corner + diagonal / 2);
    // Uses the zoom from before the change. With a zoom of 10, a box centred 125 pixels above the
    // view's centre moves the pan by 12, not 12.5.
    const double panX = scene.panX + std::trunc(toViewCentre.x() / scene.zoom);
    const double panY = scene.panY + std::trunc(toViewCentre.y() / scene.zoom);
    const double zoom = scene.zoom * ScaleToFit(scene, std::abs(diagonal.x()), std::abs(diagonal.y()));
    // All three are tested before any is stored, so a failure leaves the view as it was.
    if (!FitsFloat(panX) || !FitsFloat(panY) || !FitsFloat(zoom)) return;
    scene.panX = static_cast<float>(panX);
    scene.panY = static_cast<float>(panY);
    scene.zoom = static_cast<float>(zoom);
}
