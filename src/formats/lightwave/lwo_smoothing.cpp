#include "formats/lightwave/lwo_smoothing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "render/normals.h"

namespace {

// Any unit vector will do; this one is unlikely to be the axis of a cone.
constexpr LwoVector kSortDirection = {0.48F, 0.6F, 0.64F};
// More than rounding can add to the square of the distance between two normals.
constexpr float kRoundingAllowance = 4e-6F;

float Dot(const LwoVector& a, const LwoVector& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

bool SmoothsAny(std::span<const LwoSurfaceRecord> surfaces) {
    return std::ranges::any_of(surfaces,
                               [](const LwoSurfaceRecord& surface) { return surface.smoothingAngle.has_value(); });
}

// Each corner of a fan that no earlier one has claimed gathers the later ones of its material that lie within the angle
// of it, even those that are claimed already. Normals that close are also close along kSortDirection, so in that order
// only neighbours need to be compared, however many faces meet at the vertex.
class AngleSmoother {
public:
    // What the lists take for a fan of so many corners, the largest that they are given.
    static qint64 WorkBytes(qint64 corners) {
        return corners * qint64{sizeof(Entry) + sizeof(FaceCorner)} + corners / CHAR_BIT + sizeof(std::size_t);
    }

    AngleSmoother(std::span<const LwoSurfaceRecord> surfaces, SceneData& scene) : scene_(scene), leastCosines_(1) {
        for (const LwoSurfaceRecord& surface : surfaces) {
            leastCosines_.emplace_back();
            if (surface.smoothingAngle) leastCosines_.back() = std::cos(*surface.smoothingAngle);
        }
    }

    void operator()(Fan fan) {
        FitLists(fan.size());
        sorted_.clear();
        for (int index = 0; index < std::ssize(fan); ++index) sorted_.push_back({KeyOf(fan[index].face), index});
        std::ranges::sort(sorted_, {}, &Entry::key);

        claimed_.assign(fan.size(), false);
        for (int first = 0; first < std::ssize(fan); ++first) {
            const std::optional<float> leastCosine = leastCosines_[scene_.faceMaterial[fan[first].face]];
            if (leastCosine && !claimed_[first]) Gather(fan, first, *leastCosine);
        }
    }

private:
    using Key = std::pair<int, float>;  // the material, and the normal along kSortDirection

    struct Entry {
        Key key;
        int index = 0;  // in the fan
    };

    // Made anew at each larger fan rather than grown, so that they hold no more than WorkBytes counts.
    void FitLists(std::size_t corners) {
        if (corners <= sorted_.capacity()) return;
        sorted_ = {};
        gathered_ = {};
        sorted_.reserve(corners);
        gathered_.reserve(corners);
    }

    LwoVector NormalOf(int face) const { return {scene_.normalX[face], scene_.normalY[face], scene_.normalZ[face]}; }
    Key KeyOf(int face, float offset = 0) const {
        return {scene_.faceMaterial[face], Dot(NormalOf(face), kSortDirection) + offset};
    }

    void Gather(Fan fan, int first, float leastCosine) {
        const int face = fan[first].face;
        const float reach = std::sqrt(2 - 2 * leastCosine + kRoundingAllowance);
        const std::span neighbours(std::ranges::lower_bound(sorted_, KeyOf(face, -reach), {}, &Entry::key),
                                   std::ranges::upper_bound(sorted_, KeyOf(face, reach), {}, &Entry::key));
        gathered_ = {fan[first]};
        for (const Entry& other : neighbours) {
            if (other.index <= first || Dot(NormalOf(face), NormalOf(fan[other.index].face)) < leastCosine) continue;
            gathered_.push_back(fan[other.index]);
            claimed_[other.index] = true;
        }
        // The rounding of the sum depends on its order.
        std::ranges::sort(gathered_, {}, &FaceCorner::face);
        ShareCornerNormal(scene_, gathered_);
    }

    SceneData& scene_;
    std::vector<std::optional<float>> leastCosines_;  // for each material; none: not smoothed
    std::vector<Entry> sorted_;
    std::vector<bool> claimed_;
    std::vector<FaceCorner> gathered_;
};

}  // namespace

qint64 SmoothingWorkBytes(const LwoFile& file) {
    if (!SmoothsAny(file.surfaces)) return 0;
    // The fan of a point holds a corner of each face of the one object that has the point, unless the face is
    // degenerate; those with two points at one position are counted too.
    std::vector<std::uint32_t> facesAt(std::numeric_limits<std::uint16_t>::max() + 1);
    std::uint32_t largestFan = 0;
    for (const LwoTriangle& triangle : file.triangles) {
        const auto [a, b, c] = triangle.points;
        if (a == b || b == c || c == a) continue;
        for (const std::uint16_t point : triangle.points) largestFan = std::max(largestFan, ++facesAt[point]);
    }
    return AngleSmoother::WorkBytes(largestFan);
}

void BuildSmoothingNormals(std::span<const LwoSurfaceRecord> surfaces, SceneData& scene) {
    BuildFaceNormals(scene);
    if (SmoothsAny(surfaces)) {
        BuildCornerNormals(scene, AngleSmoother(surfaces, scene));
    } else {
        BuildCornerNormals(scene, [](Fan) {});
    }
}
