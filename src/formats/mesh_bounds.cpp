#include "formats/mesh_bounds.h"

#include <algorithm>
#include <cmath>

namespace {

// Depths must fit 16 signed bits; the search for the bounding box starts from the same figure.
constexpr float kDepthRange = 32000;

// Returns the extent.
double CentreAxis(std::vector<float>& coordinates) {
    float low = kDepthRange;
    float high = -kDepthRange;
    for (const float coordinate : coordinates) {
        low = std::min(low, coordinate);
        high = std::max(high, coordinate);
    }
    const double extent = double{high} - low;
    const auto centre = static_cast<float>(low + extent * 0.5);
    for (float& coordinate : coordinates) coordinate -= centre;
    return extent;
}

}  // namespace

void CentreAndScaleMesh(SceneRecord& scene) {
    const double diagonal = std::hypot(CentreAxis(scene.x), CentreAxis(scene.y), CentreAxis(scene.z));
    const auto scale = static_cast<float>(kDepthRange / diagonal);
    scene.modelScale = std::isfinite(scale) ? scale : 1;
}
