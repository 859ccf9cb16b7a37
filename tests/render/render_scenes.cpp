/*
 * Builds scenes in the global g_Scene, renders them and reads pixels back. LoadFaces replaces the
 * whole scene and fills its arrays; LoadFacesInPixels and LoadRandomScene then add view, materials
 * and light, so changes made by a test must come after loading. SetViewSize sizes the frame
 * buffer, RenderAt draws into it and PixelAt reads the result.
 */
#include "render/render_scenes.h"

#include <cmath>

#include "render/compositor.h"
#include "render/frame.h"
#include "scene/texture_position.h"
#include "support/test_scenes.h"

namespace {

// Faces share no vertices: face 2 owns 6, 7 and 8. Objects have one face each, so the number of a
// face is also that of its object, and a test can hide or freeze a single face by its flags.
void LoadFaces(const std::vector<TestFace>& faces) {
    SceneRecord& scene = g_Scene = {};
    scene.objectCount = scene.faceCount = static_cast<int>(faces.size());
    scene.vertexCount = 3 * scene.faceCount;
    scene.materialCount = 2;
    // The counts above have to be set first, and the arrays filled only afterwards.
    AllocateSceneArrays(scene, false);
    for (int face = 0; face < scene.faceCount; ++face) {
        const auto place = [&](int corner, auto& vertices, auto& u, auto& v) {
            const int vertex = vertices[face] = 3 * face + corner;
            const TestCorner& at = faces[face][corner];
            std::tie(scene.x[vertex], scene.y[vertex], scene.z[vertex]) = std::tie(at.x, at.y, at.z);
            std::tie(u[face], v[face]) = std::tie(at.u, at.v);
            scene.cornerNormals[corner][2][face] = -1;
        };
        place(0, scene.vertexA, scene.uA, scene.vA);
        place(1, scene.vertexB, scene.uB, scene.vB);
        place(2, scene.vertexC, scene.uC, scene.vC);
        scene.objects[face] = {.vertexCount = 3, .faceCount = 1, .firstFace = face, .firstVertex = 3 * face};
        scene.normalZ[face] = -1;
        scene.faceFlags[face] = FaceFlags::AllEdges;
        scene.faceMaterial[face] = 1;
    }
}

TestFace RandomFace(std::mt19937& random) {
    const auto between = [&](int low, int high) { return RandomBetween(random, low, high); };
    const int size = std::array{2, 8, 30, 100}[between(0, 3)];
    // From a sixteenth of the map, over one and five repeats, to the largest int, which strains
    // the arithmetic of the renderers.
    const int mapReach = std::array{kWholeMap / 16, kWholeMap, 5 * kWholeMap, INT32_MAX}[between(0, 3)];
    // Half of the faces lie flat at z = 0, which makes ties in depth common when the view is not
    // tilted.
    const bool inCommonPlane = between(0, 1);
    const QPoint centre(between(-30, 30), between(-30, 30));
    TestFace face;
    for (TestCorner& corner : face) {
        corner = {static_cast<float>(centre.x() + between(-size, size)),
                  static_cast<float>(centre.y() + between(-size, size)),
                  inCommonPlane ? 0 : static_cast<float>(between(-40, 40)), between(-mapReach / 8, mapReach),
                  between(-mapReach, mapReach)};
    }
    return face;
}

void RandomiseNormal(std::mt19937& random, float& x, float& y, float& z) {
    std::normal_distribution<float> spread;
    // Three independent normal deviates, scaled to length 1, point in no preferred direction;
    // evenly spread coordinates would favour the corners of a cube.
    const std::array direction = {spread(random), spread(random), spread(random)};
    const float length = std::hypot(direction[0], direction[1], direction[2]);
    x = direction[0] / length;
    y = direction[1] / length;
    z = direction[2] / length;
}

void RandomiseMaps(std::mt19937& random, MaterialRecord& material) {
    MakePaintable(material, RandomBetween(random, 1, 90), RandomBetween(random, 1, 90));
    for (const MapType type : kMapTypes) FillWithNoise(material.CurrentImage(type), random());
    // Two heights only, so that the bump map has flat places; and a faint glow, which leaves the light to be seen.
    CDIB& bump = material.CurrentImage(MapType::Bump);
    // Leaves 0 or 32: 0x35 becomes 0x20 and 0x5F becomes 0. Neighbours are then often equal, which
    // exercises the path for flat places as well as the tilted one.
    for (std::uint8_t& height : std::span(bump.bits(), bump.ByteCount())) height &= 0x20;
    material.CurrentAlpha(MapType::SelfIllum).Fill(90);
    CompositeLayers(material.LayerBounds(), material);
}

}  // namespace

MaterialRecord& LoadFacesInPixels(const std::vector<TestFace>& faces, QSize view, QSize map) {
    LoadFaces(faces);
    SetViewSize(view);
    // The projection adds the middle pixel after pan and zoom. Panning by its negative at zoom 1
    // cancels that, so in a view 100 wide an x of 5 goes to 5 - 50 + 50.
    const QPoint middlePixel(view.width() / 2, view.height() / 2);
    g_Scene.View() = {.rotX = 0,
                      .lightB = 0,
                      .panX = static_cast<float>(-middlePixel.x()),
                      .panY = static_cast<float>(-middlePixel.y()),
                      .zoom = 1};
    MakePaintable(g_Scene.materials[1], map.width(), map.height());
    return g_Scene.materials[1];
}

void LoadRandomScene(std::mt19937& random) {
    const auto between = [&](int low, int high) { return RandomBetween(random, low, high); };
    std::vector<TestFace> faces(40);
    for (TestFace& face : faces) face = RandomFace(random);
    LoadFaces(faces);

    SceneRecord& scene = g_Scene;
    for (int face = 0; face < scene.faceCount; ++face) {
        RandomiseNormal(random, scene.normalX[face], scene.normalY[face], scene.normalZ[face]);
        for (auto& [x, y, z] : scene.cornerNormals) RandomiseNormal(random, x[face], y[face], z[face]);
        // All combinations of the five low bits, among them those for wrapping U and V.
        scene.faceFlags[face] = static_cast<std::int16_t>(between(0, 31));
        scene.faceMaterial[face] = static_cast<std::int16_t>(between(0, 2));
        // About one object in ten is set apart, hidden or frozen with equal chance.
        if (between(0, 9) == 0) scene.objects[face].flags = between(0, 1) ? ObjectFlags::Hidden : ObjectFlags::Frozen;
    }
    for (MaterialRecord& material : scene.materials) material.colour = random() & 0xFFFFFF;
    RandomiseMaps(random, scene.materials[1]);
    RandomiseMaps(random, scene.materials[2]);

    // Covers two turns either way, so angles outside a single turn are tried too.
    const auto angle = [&] { return between(-2 * kFullTurn, 2 * kFullTurn); };
    const bool faceOn = between(0, 1);
    // Replaces the whole view block, so pan, zoom and depth scale have to be set after it.
    scene.View() = {faceOn ? 0 : angle(), faceOn ? 0 : angle(), angle(), angle(), angle(), angle()};
    scene.panX = static_cast<float>(between(-50, 50)) / 7;
    scene.zoom = std::array{0.7F, 1.0F, 2.5F, 400.0F}[between(0, 3)];
    scene.modelScale = std::array{0.3F, 150.0F}[between(0, 1)];
    g_DualLight = between(0, 1);
    g_ForceTwoSided = between(0, 1);
    g_AmbientLevel = between(0, 0x4000);
    // Ambient and diffuse light together stay within 0x10000, full strength: with ambient 0x4000,
    // diffuse is at most 0xC000. More could push a colour past the range of a byte.
    g_DiffuseLevel = between(0x8000, 0x10000 - g_AmbientLevel);
    SetViewSize({between(40, 120), between(40, 90)});
}

// Both ends are included, and low must not be above high.
int RandomBetween(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution(low, high)(random);
}

void SetViewSize(QSize size) {
    g_Scene.viewWidth = size.width();
    g_Scene.viewHeight = size.height();
    ResizeFrameBuffer(g_Scene);
}

void RenderAt(RenderLevel level) {
    g_RenderLevel = level;
    RenderFrame(g_Scene);
}

// The mask drops the alpha byte, so results compare with plain 0xRRGGBB values.
QRgb PixelAt(int x, int y) {
    return g_Scene.frameBuffer.AsQImage().pixel(x, y) & 0xFFFFFF;
}
