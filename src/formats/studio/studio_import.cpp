/*
 * Builds a scene from the meshes and materials of a 3D Studio file. The indices are checked first,
 * since the copying that follows uses them unchecked. AllocateFor then gives each mesh its range
 * of vertices and faces in the shared arrays, and the copy functions turn indices within a mesh
 * into indices within the scene. Materials are matched by name once they lie in the scene, and the
 * mesh as a whole is checked and scaled last. A refusal after allocation leaves the scene partly
 * filled.
 */
#include "formats/studio/studio_import.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QHash>

#include "formats/mesh_bounds.h"
#include "formats/mesh_check.h"
#include "formats/studio/studio_file.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "render/normals.h"
#include "scene/texture_position.h"

namespace {

// In whole maps: what 16.16 fixed point can hold.
constexpr float kTextureCoordinateLimit = 32768;

// Whether CopyFaces and AssignMaterials can use the mesh's indices without further checks.
// Smoothing needs no test here because ReadFaces sizes it to the faces.
bool IsConsistent(const StudioMesh& mesh) {
    const bool mapped = !mesh.textureVertices.empty();
    for (const StudioFace& face : mesh.faces) {
        for (const std::size_t vertex : face.vertices) {
            // A texture vertex shares the index of its vertex, so a mapped mesh needs the index to
            // be in range in both lists. A vertex that no face uses may lack texture coordinates.
            if (vertex >= mesh.vertices.size() || (mapped && vertex >= mesh.textureVertices.size())) return false;
        }
    }
    for (const StudioMaterialGroup& group : mesh.groups) {
        if (std::ranges::any_of(group.faces, [&](std::size_t face) { return face >= mesh.faces.size(); })) return false;
    }
    // Keeps the conversion to fixed point in CopyFaces within 32 bits. NaN fails the comparison
    // and is refused as well.
    return std::ranges::all_of(mesh.textureVertices, [](const auto& uv) {
        return std::abs(uv[0]) < kTextureCoordinateLimit && std::abs(uv[1]) < kTextureCoordinateLimit;
    });
}

// Lays the meshes end to end and allocates the scene for them.
bool AllocateFor(const StudioFile& file, SceneData& scene) {
    std::vector<ObjectRecord> objects;
    std::int64_t vertices = 0;
    std::int64_t faces = 0;
    for (const StudioMesh& mesh : file.meshes) {
        // The running totals are the starts of this mesh's ranges. After a mesh of 8 vertices and
        // 12 faces, the next has firstVertex 8 and firstFace 12.
        objects.push_back({.vertexCount = static_cast<std::int32_t>(mesh.vertices.size()),
                           .faceCount = static_cast<std::int32_t>(mesh.faces.size()),
                           .firstFace = static_cast<std::int32_t>(faces),
                           .firstVertex = static_cast<std::int32_t>(vertices),
                           .name = mesh.name});
        if (mesh.hidden) objects.back().flags |= ObjectFlags::Hidden;
        if (!mesh.textureVertices.empty()) objects.back().flags |= ObjectFlags::Mapped;
        vertices += std::ssize(mesh.vertices);
        faces += std::ssize(mesh.faces);
    }
    // The totals are kept in 64 bits so that this test can see an overflow. The starts narrowed
    // above are used only once it has passed.
    if (std::max(vertices, faces) > std::numeric_limits<std::int32_t>::max()) return false;

    // The counts must be set before the calls below, which take the sizes of the arrays from the
    // scene.
    scene.objectCount = static_cast<std::int32_t>(objects.size());
    scene.vertexCount = static_cast<std::int32_t>(vertices);
    scene.faceCount = static_cast<std::int32_t>(faces);
    scene.materialCount = static_cast<std::int32_t>(file.materials.size());
    // The system promises memory that it may not have, and ends the process when it is used. The corner normals are
    // built once the file has been read.
    RequireAvailableMemory(SceneArrayBytes(scene) + CornerNormalWorkBytes(scene.faceCount, scene.vertexCount));
    AllocateSceneArrays(scene, false);
    scene.objects = std::move(objects);
    return true;
}

// Writes from index `vertex` on. The file's point (1, 2, 3) becomes x 1, y 3, z 2.
void CopyVertices(const StudioMesh& mesh, int vertex, SceneData& scene) {
    for (const auto& [x, y, z] : mesh.vertices) {
        scene.x[vertex] = x;
        scene.y[vertex] = z;  // our y is up
        scene.z[vertex] = y;
        ++vertex;
    }
}

void CopyFaces(const StudioMesh& mesh, const ObjectRecord& object, SceneData& scene) {
    // The scene keeps each corner in an array of its own; these tables let one loop serve all
    // three.
    const std::array vertices = {&scene.vertexA, &scene.vertexB, &scene.vertexC};
    const std::array us = {&scene.uA, &scene.uB, &scene.uC};
    const std::array vs = {&scene.vA, &scene.vB, &scene.vC};
    int face = object.firstFace;
    for (const StudioFace& source : mesh.faces) {
        for (int corner = 0; corner < 3; ++corner) {
            (*vertices[corner])[face] = object.firstVertex + source.vertices[corner];
            // An unmapped mesh leaves the texture coordinates as they were allocated.
            if (mesh.textureVertices.empty()) continue;
            const auto [u, v] = mesh.textureVertices[source.vertices[corner]];
            (*us[corner])[face] = static_cast<std::int32_t>(u * kWholeMap);
            (*vs[corner])[face] = static_cast<std::int32_t>(v * kWholeMap);
        }
        scene.faceFlags[face++] = source.flags;
    }
    // Copies nothing when the mesh has no smoothing, and those faces keep their allocated values.
    std::ranges::copy(mesh.smoothing, scene.smoothing.begin() + object.firstFace);
}

// Needs the materials already moved into the scene, as the names are looked up there. Faces in no
// group keep the material that allocation gave them, and a face in two groups takes that of the
// later one.
bool AssignMaterials(const StudioFile& file, SceneData& scene) {
    // Of two materials with one name, the later one is meant.
    QHash<QString, std::int16_t> byName;
    // Runs to materialCount inclusive, because slot 0 is not counted: with 3 materials it visits
    // slots 0 to 3. A group may thus name the material in slot 0 too.
    for (int material = 0; material <= scene.materialCount; ++material) {
        byName.insert(scene.materials[material].name, static_cast<std::int16_t>(material));
    }
    for (int object = 0; object < scene.objectCount; ++object) {
        // The objects were made in the order of the meshes, so one index serves both.
        for (const StudioMaterialGroup& group : file.meshes[object].groups) {
            const auto material = byName.constFind(group.material);
            // A group with an unknown name refuses the import even if it has no faces.
            if (material == byName.cend()) {
                TellUser(group.material + "  -  Eeep!  No definition in Mesh file!");
                return false;
            }
            for (const int face : group.faces) scene.faceMaterial[scene.objects[object].firstFace + face] = *material;
        }
    }
    return true;
}

}  // namespace

bool Import3ds(QByteArrayView bytes, SceneRecord& scene) {
    std::optional<StudioFile> file = Read3dsChunks(bytes);
    // The order matters: AllocateFor changes the scene, so it runs only once every mesh has proved
    // consistent.
    if (!file || !std::ranges::all_of(file->meshes, IsConsistent) || !AllocateFor(*file, scene)) return false;

    // The file's materials start at slot 1, and slot 0 keeps what it holds.
    std::ranges::move(file->materials, scene.materials.begin() + 1);
    for (int object = 0; object < scene.objectCount; ++object) {
        CopyVertices(file->meshes[object], scene.objects[object].firstVertex, scene);
        CopyFaces(file->meshes[object], scene.objects[object], scene);
    }
    if (!AssignMaterials(*file, scene) || !IsSoundMesh(scene)) return false;
    CentreAndScaleMesh(scene);
    return true;
}
