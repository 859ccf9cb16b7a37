/*
 * Builds materials and a one-square scene in memory. LoadSquareScene fills g_Scene and passes its
 * material to MakePaintable, which gives each map type a composite and, where asked, a base layer
 * through AddLayer. Planes take their size from the material, so its layer width and height must
 * be set before a layer is added.
 */
#include "support/test_scenes.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "scene/texture_position.h"

namespace {

CDIB FilledPlane(const MaterialRecord& material, int bitsPerPixel, std::uint8_t value) {
    CDIB plane;
    if (!plane.Create(material.layerWidth, material.layerHeight, bitsPerPixel)) std::abort();
    plane.Fill(value);
    return plane;
}

}  // namespace

void MakePaintable(MaterialRecord& material, int width, int height, MapFlags maps) {
    material.paintable = true;
    material.layerWidth = width;
    material.layerHeight = height;
    for (const MapType type : kMapTypes) {
        const MapTypeInfo& info = MapInfo(type);
        // Starts from an empty stack, so that a second call doesn't pile layers on the first
        // one's.
        material.layers[type] = {};
        material.currentLayer[type] = kCompositeLayer;
        material.layers[type].Append(FilledPlane(material, info.bitsPerPixel, info.neutralValue), {},
                                     kCompositeLayerName);
        if (maps[type]) AddLayer(material, type, info.neutralValue, 255);
    }
}

LayerIndex AddLayer(MaterialRecord& material, MapType type, std::uint8_t value, std::uint8_t alpha) {
    LayerStack& stack = material.layers[type];
    // The count before the append is the new layer's index.
    const LayerIndex layer = stack.layerCount();
    stack.Append(FilledPlane(material, MapInfo(type).bitsPerPixel, value), FilledPlane(material, 8, alpha),
                 layer == kBaseLayer ? MapInfo(type).baseLayerName : QString("Layer %1").arg(layer));
    return material.currentLayer[type] = layer;
}

MaterialRecord& LoadSquareScene(int mapWidth, int mapHeight, MapFlags maps) {
    SceneRecord& scene = g_Scene;
    FreeScene(scene);
    scene.objectCount = 1;
    scene.vertexCount = 4;
    scene.faceCount = 2;
    scene.materialCount = 1;
    AllocateSceneArrays(scene, false);

    scene.objects[0] = {.vertexCount = 4, .faceCount = 2, .name = "Square", .flags = ObjectFlags::Mapped};
    scene.x = {-1, 1, 1, -1};
    scene.y = {-1, -1, 1, 1};
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from vertex 0 to 2 and run
    // counter-clockwise seen from positive z, as their normals say.
    scene.vertexA = {0, 0};
    scene.vertexB = {1, 2};
    scene.vertexC = {2, 3};
    // A corner's u and v follow its vertex: -1 gives 0 and 1 gives kWholeMap. Vertex 3, at (-1,
    // 1), is corner C of the second face and gets u 0, v kWholeMap.
    scene.uA = scene.vA = {0, 0};
    scene.uB = scene.vC = {kWholeMap, kWholeMap};
    scene.vB = {0, kWholeMap};
    scene.uC = {kWholeMap, 0};
    scene.normalZ = {1, 1};
    for (auto& corner : scene.cornerNormals) corner[2] = scene.normalZ;
    scene.faceFlags = {FaceFlags::AllEdges, FaceFlags::AllEdges};
    // Materials count from 1 here, so the square's is materials[1].
    scene.faceMaterial = {1, 1};
    scene.modelScale = 10000;

    scene.materials[1].name = "Canvas";
    MakePaintable(scene.materials[1], mapWidth, mapHeight, maps);
    g_SceneLoaded = true;
    return scene.materials[1];
}

void FillWithNoise(CDIB& image, unsigned seed) {
    std::mt19937 random(seed);
    for (int y = 0; y < image.height(); ++y) {
        // Ends after the row's last texel, so padding bytes keep their value.
        std::generate(image.Row(y), image.Texel(image.width(), y), [&] { return static_cast<std::uint8_t>(random()); });
    }
}
