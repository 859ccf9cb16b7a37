// What passes between the two halves of the renderer. Rasterising depends on the geometry and yields fragments;
// shading depends on the paint and turns them into pixels. A change of paint repeats only the second half.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "render/lighting.h"
#include "scene/preferences.h"

inline constexpr int kBytesPerPixel = 3;

// One pixel of one face.
struct Fragment {
    std::uint32_t pixel;        // the offset of its first byte in the frame buffer
    std::uint16_t column, row;  // its texel
    // On a textured face at the bumped level, the normal in light space, then the light's intensity where the bump map
    // is flat. Otherwise the first is the light's intensity.
    std::array<std::int32_t, 4> light;
    // On a textured face at the bumped level, the normal's z times kUnitNormal, which is stepped across the face as a
    // value of its own and so keeps what the steps of the z lose. A double holds it exactly, and vectorises.
    double scaledZ;
};

using Fragments = std::span<const Fragment>;

// The settings that a frame is drawn with.
struct FrameStyle {
    RenderLevel level;
    Lighting lighting;
    bool twoSided;
};
