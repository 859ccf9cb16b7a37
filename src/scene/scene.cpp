#include "scene/scene.h"

#include <cstdlib>

#include "platform/memory.h"
#include "platform/prompts.h"

SceneRecord g_Scene;
bool g_SceneLoaded = false;

namespace {

const char* Explanation(AllocFailure failure) {
    switch (failure) {
    case AllocFailure::Vertices: return " for vertices.";
    case AllocFailure::TextureCoordinates: return " for vertex (U, V) information";
    case AllocFailure::PermanentVertices: return " for permanent vertex array.";
    case AllocFailure::FaceNormals: return " for face normal array.";
    case AllocFailure::FaceVertices: return " for vertex information for faces.";
    case AllocFailure::Smoothing: return " for edge smoothing array.";
    case AllocFailure::FaceMaterials: return " for face materials array.";
    case AllocFailure::Objects: return " for object start vertex array.";
    case AllocFailure::UndoBuffer: return " for undo buffer.";
    case AllocFailure::General: break;
    }
    return ".  Generally out of memory.";
}

template <class... Arrays>
void Allocate(AllocFailure failure, std::int32_t count, Arrays&... arrays) {
    if (!TryAllocate([&] { ((arrays = Arrays(count)), ...); })) ReportAllocFailure(failure);
}

}  // namespace

void AllocateSceneArrays(SceneData& scene, bool keepMaterials) {
    using enum AllocFailure;
    const std::int32_t vertices = scene.vertexCount;
    const std::int32_t faces = scene.faceCount;

    Allocate(Vertices, vertices, scene.screenX, scene.screenY, scene.screenDepth);
    Allocate(TextureCoordinates, faces, scene.uA, scene.vA, scene.uB, scene.vB, scene.uC, scene.vC);
    Allocate(PermanentVertices, vertices, scene.x, scene.y, scene.z);
    Allocate(FaceNormals, faces, scene.normalX, scene.normalY, scene.normalZ);
    for (auto& [x, y, z] : scene.cornerNormals) Allocate(FaceNormals, faces, x, y, z);
    Allocate(FaceVertices, faces, scene.vertexA, scene.vertexB, scene.vertexC);
    Allocate(Smoothing, faces, scene.faceFlags, scene.smoothing, scene.faceDrawn);
    Allocate(FaceMaterials, faces, scene.faceMaterial);
    Allocate(FaceMaterials, scene.materialCount + 1, scene.materials);
    Allocate(Objects, scene.objectCount, scene.objects);

    if (!keepMaterials) scene.materials[0].name = "Default";

    static std::uint64_t lastGeneration = 0;
    scene.generation = ++lastGeneration;
}

void FreeScene(SceneData& scene) {
    scene = {};
}

void ReportAllocFailure(AllocFailure failure) {
    TellUser(QString("Couldn't allocate memory%1\nApplication Terminating Ungracefully").arg(Explanation(failure)),
             "Memory allocation error.", MessageIcon::Error);
    std::_Exit(EXIT_FAILURE);
}
