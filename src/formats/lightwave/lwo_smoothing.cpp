#include "formats/lightwave/lwo_smoothing.h"

#include <cmath>

#include "render/normals.h"

namespace {

// Each corner of a fan that no earlier one has claimed gathers the later ones that lie within the angle of it, even
// those that are claimed already. The work is the fan's length times the number of creases in it.
class AngleSmoother {
public:
    AngleSmoother(std::span<const LwoSurfaceRecord> surfaces, SceneData& scene) : scene_(scene), leastCosines_(1) {
        for (const LwoSurfaceRecord& surface : surfaces) {
            leastCosines_.emplace_back();
            if (surface.smoothingAngle) leastCosines_.back() = std::cos(*surface.smoothingAngle);
        }
    }

    void operator()(Fan fan) {
        claimed_.assign(fan.size(), false);
        for (std::size_t first = 0; first < fan.size(); ++first) {
            const std::optional<float> leastCosine = leastCosines_[scene_.faceMaterial[fan[first].face]];
            if (claimed_[first] || !leastCosine) continue;
            gathered_ = {fan[first]};
            for (std::size_t later = first + 1; later < fan.size(); ++later) {
                if (!AreSmoothed(fan[first].face, fan[later].face, *leastCosine)) continue;
                gathered_.push_back(fan[later]);
                claimed_[later] = true;
            }
            ShareCornerNormal(scene_, gathered_);
        }
    }

private:
    bool AreSmoothed(int first, int second, float leastCosine) const {
        const auto product = [=](const std::vector<float>& axis) { return axis[first] * axis[second]; };
        return scene_.faceMaterial[first] == scene_.faceMaterial[second] &&
               product(scene_.normalX) + product(scene_.normalY) + product(scene_.normalZ) >= leastCosine;
    }

    SceneData& scene_;
    std::vector<std::optional<float>> leastCosines_;  // for each material; none: not smoothed
    std::vector<bool> claimed_;
    std::vector<FaceCorner> gathered_;
};

}  // namespace

void BuildSmoothingNormals(std::span<const LwoSurfaceRecord> surfaces, SceneData& scene) {
    BuildFaceNormals(scene);
    BuildCornerNormals(scene, AngleSmoother(surfaces, scene));
}
