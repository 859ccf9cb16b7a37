/*
 * Tests the numbers of a mesh against the mesh's own counts and against kMaxCoordinate.
 * IsSoundMesh only answers yes or no and changes nothing, while ClearUnsoundNormals repairs in
 * place; both rest on IsSoundCoordinate.
 */
#include "formats/mesh_check.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

template <class Index>
bool AreIndicesBelow(const std::vector<Index>& indices, std::int32_t limit) {
    return std::ranges::all_of(indices, [=](Index index) { return index >= 0 && index < limit; });
}

// Bounding the total as well keeps a walk over all objects no longer than a walk over the array.
bool AreRunsInside(const std::vector<ObjectRecord>& objects, std::int32_t ObjectRecord::*first,
                   std::int32_t ObjectRecord::*count, std::int32_t limit) {
    // In 64 bits, because several runs may each be as long as the limit.
    std::int64_t total = 0;
    for (const ObjectRecord& object : objects) {
        // The signs are tested first, so that the subtraction cannot overflow as first + count
        // could. With a limit of 10, a run of 3 from 8 fails because 3 exceeds 10 - 8.
        if (object.*first < 0 || object.*count < 0 || object.*count > limit - object.*first) return false;
        total += object.*count;
    }
    return total <= limit;
}

}  // namespace

bool IsSoundCoordinate(float value) {
    // A NaN fails this comparison, as infinity does.
    return std::abs(value) <= kMaxCoordinate;
}

bool IsSoundMesh(const SceneData& scene) {
    for (const auto* axis : {&scene.x, &scene.y, &scene.z}) {
        if (!std::ranges::all_of(*axis, IsSoundCoordinate)) return false;
    }
    for (const auto* corner : {&scene.vertexA, &scene.vertexB, &scene.vertexC}) {
        if (!AreIndicesBelow(*corner, scene.vertexCount)) return false;
    }
    // Material 0 is allowed besides 1 to materialCount, hence the limit one higher.
    return AreIndicesBelow(scene.faceMaterial, scene.materialCount + 1) &&
           AreRunsInside(scene.objects, &ObjectRecord::firstFace, &ObjectRecord::faceCount, scene.faceCount) &&
           AreRunsInside(scene.objects, &ObjectRecord::firstVertex, &ObjectRecord::vertexCount, scene.vertexCount);
}

void ClearUnsoundNormals(SceneData& scene) {
    // Negating the test, rather than asking for values above the limit, catches NaN as well.
    const auto clear = [](auto&... axes) { (std::ranges::replace_if(axes, std::not_fn(IsSoundCoordinate), 0), ...); };
    clear(scene.normalX, scene.normalY, scene.normalZ);
    for (auto& corner : scene.cornerNormals) clear(corner[0], corner[1], corner[2]);
}
