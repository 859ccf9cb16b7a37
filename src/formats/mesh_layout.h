// How a mesh is laid out in binary. Projects and the 3D host's scenes have the same object records, and list the same
// arrays in the same order.
#pragma once

#include "platform/bytes.h"
#include "scene/scene.h"

inline constexpr int kObjectRecordSize = 36;
// What the arrays of ForEachMeshArray take together.
inline constexpr int kBytesPerVertex = 3 * 4;
inline constexpr int kBytesPerFace = (6 + 3 + 3 + 9) * 4 + 2 + 4 + 2;

ObjectRecord ReadObjectRecord(ByteReader& in);
void WriteObjectRecord(ByteWriter& out, const ObjectRecord& object);

// Calls `visit` with each of the 27 vectors of a SceneData, which may be const.
template <class Scene, class Visit>
void ForEachMeshArray(Scene& scene, Visit visit) {
    const auto each = [&](auto&... arrays) { (visit(arrays), ...); };
    each(scene.uA, scene.vA, scene.uB, scene.vB, scene.uC, scene.vC);
    each(scene.x, scene.y, scene.z);
    each(scene.normalX, scene.normalY, scene.normalZ);
    each(scene.vertexA, scene.vertexB, scene.vertexC);
    for (auto& corner : scene.cornerNormals) each(corner[0], corner[1], corner[2]);
    each(scene.faceFlags, scene.smoothing, scene.faceMaterial);
}
