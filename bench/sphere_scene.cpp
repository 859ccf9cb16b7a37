/*
 * Builds a textured sphere in the global scene, the common starting point of the measurements. The
 * counts are set first, since the arrays are allocated from them, and then the vertices, faces and
 * material layers are filled in. Normals, view and a first frame follow, so that a caller can
 * paint or draw at once. Preferences and paint state go back to their defaults on each load, so
 * callers make their own settings afterwards.
 */
#include "sphere_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>

#include "formats/mesh_bounds.h"
#include "library/paint_state.h"
#include "render/compositor.h"
#include "render/frame.h"
#include "render/normals.h"
#include "render/view_setup.h"
#include "scene/texture_position.h"

namespace {

constexpr QSize kView(1920, 1080);

// Lays the vertices in rings from the bottom pole, y = -1, to the top one, y = 1. A ring has
// segments + 1 vertices, the last at the place of the first, so that the texture can run from 0 to
// kWholeMap without a face that wraps back.
void AddVertices(SceneData& scene, int segments) {
    for (int vertex = 0; vertex < scene.vertexCount; ++vertex) {
        const int column = vertex % (segments + 1);
        const int ring = vertex / (segments + 1);
        const double around = 2 * std::numbers::pi * column / segments;
        const double up = std::numbers::pi * ring / segments;
        scene.x[vertex] = static_cast<float>(std::sin(up) * std::sin(around));
        scene.y[vertex] = static_cast<float>(-std::cos(up));
        scene.z[vertex] = static_cast<float>(std::sin(up) * std::cos(around));
    }
}

void AddFaces(SceneData& scene, int segments) {
    const auto u = [=](int vertex) { return vertex % (segments + 1) * kWholeMap / segments; };
    const auto v = [=](int vertex) { return vertex / (segments + 1) * kWholeMap / segments; };
    for (int face = 0; face < scene.faceCount; ++face) {
        const int quad = face / 2;
        // The quad's lower left vertex; high is the one above it in the next ring. With 4 segments
        // a ring has 5 vertices, so quad 5 has low 6 and high 11, and its faces are 6, 7, 12 and
        // 6, 12, 11, which share the diagonal from 6 to 12.
        const int low = quad / segments * (segments + 1) + quad % segments;
        const int high = low + segments + 1;
        const auto [a, b, c] = face % 2 == 0 ? std::array{low, low + 1, high + 1} : std::array{low, high + 1, high};
        std::tie(scene.vertexA[face], scene.uA[face], scene.vA[face]) = std::tuple(a, u(a), v(a));
        std::tie(scene.vertexB[face], scene.uB[face], scene.vB[face]) = std::tuple(b, u(b), v(b));
        std::tie(scene.vertexC[face], scene.uC[face], scene.vC[face]) = std::tuple(c, u(c), v(c));
    }
    std::ranges::fill(scene.faceFlags, FaceFlags::AllEdges);
    std::ranges::fill(scene.smoothing, 1);
    std::ranges::fill(scene.faceMaterial, kSphereMaterial);
}

CDIB Plane(int bitsPerPixel, std::uint8_t value) {
    CDIB plane;
    if (!plane.Create(kSphereMapSide, kSphereMapSide, bitsPerPixel)) std::abort();
    plane.Fill(value);
    return plane;
}

void AddLayers(MaterialRecord& material) {
    std::minstd_rand random;
    const auto addNoise = [&](MapType type, std::uint8_t alpha, const QString& name) {
        CDIB image = Plane(MapInfo(type).bitsPerPixel, 0);
        std::generate_n(image.bits(), image.ByteCount(), [&] { return static_cast<std::uint8_t>(random()); });
        // Read before the append, the count is the index that the new layer will get. Colour thus
        // ends with layer 2 current: composite 0, base 1, glaze 2.
        material.currentLayer[type] = material.layers[type].layerCount();
        material.layers[type].Append(std::move(image), Plane(8, alpha), name);
    };
    material.name = "Noise";
    material.paintable = true;
    material.layerWidth = material.layerHeight = kSphereMapSide;
    // Every map type gets its composite as layer 0, without an alpha plane, even those that get no
    // noise.
    for (const MapType type : kMapTypes) {
        material.layers[type].Append(Plane(MapInfo(type).bitsPerPixel, 0), {}, kCompositeLayerName);
    }
    for (const MapType type : {MapType::Colour, MapType::Bump, MapType::SelfIllum}) {
        addNoise(type, 255, MapInfo(type).baseLayerName);
    }
    // An alpha of 128 lets about half of the base layer through, so that compositing has to blend.
    addNoise(MapType::Colour, 128, "Glaze");
    CompositeLayers(material.LayerBounds(), material);
}

}  // namespace

MaterialRecord& LoadSphereScene(int segments) {
    SetPreferenceDefaults();
    ResetPaintState();
    // An alias of the global scene, which the assignment has just emptied, and not a copy.
    SceneRecord& scene = g_Scene = {};
    scene.objectCount = 1;
    // With 4 segments this is 25 vertices and, at two faces a quad, 32 faces.
    scene.vertexCount = (segments + 1) * (segments + 1);
    scene.faceCount = 2 * segments * segments;
    scene.materialCount = kSphereMaterial;
    AllocateSceneArrays(scene, false);
    scene.objects[0] = {
        .vertexCount = scene.vertexCount, .faceCount = scene.faceCount, .name = "Sphere", .flags = ObjectFlags::Mapped};
    AddVertices(scene, segments);
    AddFaces(scene, segments);
    AddLayers(scene.materials[kSphereMaterial]);
    CentreAndScaleMesh(scene);
    BuildNormals(scene, false);
    g_SceneLoaded = true;

    // The frame buffer and the zoom both follow the view's size, so it is set before them.
    scene.viewWidth = kView.width();
    scene.viewHeight = kView.height();
    ResizeFrameBuffer(scene);
    ZoomExtents(scene);
    g_RenderLevel = RenderLevel::SmoothBumped;
    RenderFrame(scene);
    // Refers into g_Scene, so it must not be used after the scene is freed or loaded again.
    return scene.materials[kSphereMaterial];
}
