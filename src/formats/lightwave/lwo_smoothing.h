// Normals for a LightWave object, whose surfaces are smoothed by angle and not by group.
#pragma once

#include <span>

#include "formats/lightwave/lwo_file.h"
#include "scene/scene.h"

// Computes the face normals, and shares a corner normal between those faces of material k that meet at a vertex within
// the smoothing angle of surfaces[k - 1].
void BuildSmoothingNormals(std::span<const LwoSurfaceRecord> surfaces, SceneData& scene);
// What BuildSmoothingNormals takes for a while besides the scene and the corner normals' work: lists as long as the
// largest fan of faces round one point, which a polygon of many points makes as long as itself. Nothing when no surface
// has a smoothing angle.
qint64 SmoothingWorkBytes(const LwoFile& file);
