/*
 * Keeps the one scene and measures, allocates and releases its arrays. One walk over the arrays
 * gives each group its element count and failure kind, so the measured size and the allocation
 * follow the same list. The four counts must be set before either runs. A group that does not fit
 * is reported to the user and ends the process, so no caller goes on with half a scene.
 */
#include "scene/scene.h"

#include <cstdlib>

#include "platform/memory.h"
#include "platform/prompts.h"

SceneRecord g_Scene;
bool g_SceneLoaded = false;

namespace {

// Each text continues "Couldn't allocate memory", hence the leading space or full stop.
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

// Calls `visit` (failure, count, arrays...) for the arrays of each kind, in the order of their allocation.
template <class Scene, class Visit>
void VisitSceneArrays(Scene& scene, const Visit& visit) {
    using enum AllocFailure;
    const std::int32_t vertices = scene.vertexCount;
    const std::int32_t faces = scene.faceCount;

    visit(Vertices, vertices, scene.screenX, scene.screenY, scene.screenDepth);
    visit(TextureCoordinates, faces, scene.uA, scene.vA, scene.uB, scene.vB, scene.uC, scene.vC);
    visit(PermanentVertices, vertices, scene.x, scene.y, scene.z);
    visit(FaceNormals, faces, scene.normalX, scene.normalY, scene.normalZ);
    for (auto& [x, y, z] : scene.cornerNormals) visit(FaceNormals, faces, x, y, z);
    visit(FaceVertices, faces, scene.vertexA, scene.vertexB, scene.vertexC);
    visit(Smoothing, faces, scene.faceFlags, scene.smoothing, scene.faceDrawn);
    visit(FaceMaterials, faces, scene.faceMaterial);
    // The count leaves out material 0, so one more is needed; even a scene with no materials of
    // its own has materials[0].
    visit(FaceMaterials, scene.materialCount + 1, scene.materials);
    visit(Objects, scene.objectCount, scene.objects);
}

}  // namespace

qint64 SceneArrayBytes(const SceneData& scene) {
    qint64 bytes = 0;
    VisitSceneArrays(scene, [&bytes]<class... Arrays>(AllocFailure, std::int32_t count, const Arrays&...) {
        // Widened before multiplying, so a large mesh cannot overflow 32 bits. For 1000 vertices
        // the three screen arrays add 1000 * (4 + 4 + 4) = 12000 bytes.
        bytes += qint64{count} * (qint64{sizeof(typename Arrays::value_type)} + ...);
    });
    return bytes;
}

void AllocateSceneArrays(SceneData& scene, bool keepMaterials) {
    VisitSceneArrays(scene, []<class... Arrays>(AllocFailure failure, std::int32_t count, Arrays&... arrays) {
        // Parentheses matter: braces would make a vector of numbers that holds the count as its
        // one element.
        if (!TryAllocate([&] { ((arrays = Arrays(count)), ...); })) ReportAllocFailure(failure);
    });

    // The flag only spares the name. The walk has already replaced the materials with blank ones,
    // so a caller with its own must fill them in afterwards.
    if (!keepMaterials) scene.materials[0].name = "Default";

    static std::uint64_t lastGeneration = 0;
    scene.generation = ++lastGeneration;
}

void FreeScene(SceneData& scene) {
    // Only the SceneData part is reset, with objectCount back at kNoScene; the view and window
    // state of a SceneRecord stay.
    scene = {};
}

void ReportAllocFailure(AllocFailure failure) {
    TellUser(QString("Couldn't allocate memory%1\nApplication Terminating Ungracefully").arg(Explanation(failure)),
             "Memory allocation error.", MessageIcon::Error);
    std::_Exit(EXIT_FAILURE);
}
