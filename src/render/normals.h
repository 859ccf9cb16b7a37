// The normals that lighting needs: one for each face, and one for each of its corners, which smooth shading shares
// between the faces that meet at a vertex.
#pragma once

#include <functional>
#include <span>

#include "scene/scene.h"

// The x of a corner normal that was never computed, as on a degenerate face.
inline constexpr float kUnsetNormal = 1000;

// Computes the face normals, unless they are to be kept, and then the corner normals by smoothing group.
void BuildNormals(SceneData& scene, bool keepFaceNormals);

// The rest is for importers that have another rule for which faces are smoothed together.

// Unit vectors; a face without area gets (0, 0, 1).
void BuildFaceNormals(SceneData& scene);

// Two of its corners lie at the same position.
bool IsDegenerateFace(const SceneData& scene, int face);

struct FaceCorner {
    int face = 0;
    int corner = 0;  // 0, 1, 2: a, b, c
};

// The corners of one object's faces that meet at one vertex, in face order, without those of degenerate faces.
using Fan = std::span<FaceCorner>;

// Gives every corner its face normal, or leaves it unset on a degenerate face, and then hands each fan to `smoothFan`,
// which may reorder it. Takes linear time and shows its progress.
void BuildCornerNormals(SceneData& scene, const std::function<void(Fan)>& smoothFan);
// What BuildCornerNormals takes besides the scene, for a while, for an object of so many faces and vertices.
qint64 CornerNormalWorkBytes(std::int32_t faceCount, std::int32_t vertexCount);

// Gives the corners the normalised sum of their face normals, added up in the order given. A single corner gets its
// face normal as it is, and so does each of several whose normals cancel.
void ShareCornerNormal(SceneData& scene, std::span<const FaceCorner> corners);
