// Scenes and helpers that the renderer's tests share.
#pragma once

#include <array>
#include <random>
#include <vector>

#include <QPoint>
#include <QRgb>

#include "scene/preferences.h"
#include "scene/scene.h"

inline constexpr std::array kTexturedLevels = {RenderLevel::FlatTextured, RenderLevel::SmoothTextured,
                                               RenderLevel::SmoothBumped};

struct TestCorner {
    float x = 0;
    float y = 0;
    float z = 0;
    int u = 0;
    int v = 0;
};
using TestFace = std::array<TestCorner, 3>;

// Loads g_Scene with one object for each face, in a view in which x, y and z are pixels and depths as they stand. The
// faces have the normal (0, 0, -1), which the light shines on squarely, and material 1, whose maps are neutral.
MaterialRecord& LoadFacesInPixels(const std::vector<TestFace>& faces, QSize view, QSize map = {4, 4});

// Loads g_Scene with triangles of all sizes that overlap, tie in depth, repeat their maps and cross seams, under a
// random view and light. Materials 1 and 2 are paintable and noisy, material 0 is not.
void LoadRandomScene(std::mt19937& random);

int RandomBetween(std::mt19937& random, int low, int high);

void SetViewSize(QSize size);
void RenderAt(RenderLevel level);

// 0xRRGGBB
QRgb PixelAt(int x, int y);
