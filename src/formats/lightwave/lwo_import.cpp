/*
 * Builds a scene with one object out of the bytes of a LightWave file. ReadLwoChunks parses them,
 * and BuildScene copies the result into the scene's arrays and checks it. Only then are textures,
 * position and normals worked out in the scene itself, with the surface list still at hand for the
 * images and smoothing angles.
 */
#include "formats/lightwave/lwo_import.h"

#include <algorithm>
#include <limits>

#include "formats/lightwave/lwo_file.h"
#include "formats/lightwave/lwo_projection.h"
#include "formats/lightwave/lwo_smoothing.h"
#include "formats/mesh_bounds.h"
#include "formats/mesh_check.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "render/normals.h"

namespace {

bool BuildScene(const LwoFile& file, SceneData& scene) {
    if (std::max(file.points.size(), file.triangles.size()) > std::numeric_limits<std::int32_t>::max()) return false;
    scene.objectCount = 1;
    scene.vertexCount = static_cast<std::int32_t>(file.points.size());
    scene.faceCount = static_cast<std::int32_t>(file.triangles.size());
    scene.materialCount = static_cast<std::int32_t>(file.surfaces.size());
    // The system promises memory that it may not have, and ends the process when it is used.
    RequireAvailableMemory(SceneArrayBytes(scene) + CornerNormalWorkBytes(scene.faceCount, scene.vertexCount) +
                           SmoothingWorkBytes(file));
    AllocateSceneArrays(scene, false);

    scene.objects[0] = {.vertexCount = scene.vertexCount, .faceCount = scene.faceCount};
    // Surfaces are numbered from 1, so the first goes to materials[1]. A triangle's surface number
    // then serves as its material index unchanged.
    std::ranges::transform(file.surfaces, scene.materials.begin() + 1, &LwoSurfaceRecord::material);
    for (int vertex = 0; vertex < scene.vertexCount; ++vertex) {
        const auto& [x, y, z] = file.points[vertex];
        scene.x[vertex] = x;
        scene.y[vertex] = y;
        scene.z[vertex] = z;
    }
    for (int face = 0; face < scene.faceCount; ++face) {
        const auto& [a, b, c] = file.triangles[face].points;
        scene.vertexA[face] = a;
        scene.vertexB[face] = b;
        scene.vertexC[face] = c;
        scene.faceFlags[face] = FaceFlags::AllEdges;
        scene.faceMaterial[face] = file.triangles[face].surface;
    }
    // ReadLwoChunks leaves indices unchecked and the later steps use them as subscripts, so a
    // triangle that names point 8 of 8 has to be refused here.
    return IsSoundMesh(scene);
}

}  // namespace

bool ImportLwo(QByteArrayView bytes, SceneRecord& scene) {
    const std::optional<LwoFile> file = ReadLwoChunks(bytes);
    if (!file || !BuildScene(*file, scene)) return false;
    if (file->hasPointsOrLines)
        TellUser("This model has faces with two or less vertices.  These faces will be ignored");

    // Texture centres are positions in the file's coordinates, so the projection must come before
    // the centring moves the vertices.
    ApplyLwoTextures(file->surfaces, scene);
    CentreAndScaleMesh(scene);
    BuildSmoothingNormals(file->surfaces, scene);
    return true;
}
