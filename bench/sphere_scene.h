// The scene of the benchmarks: a finely divided sphere with large maps of noise, in a full-HD view.
#pragma once

#include "scene/material.h"

// Quads around the sphere, and from pole to pole.
inline constexpr int kSphereSegments = 224;      // 100,352 faces
inline constexpr int kFineSphereSegments = 708;  // 1,002,528 faces

inline constexpr int kSphereMaterial = 1;
inline constexpr int kSphereMapSide = 2048;

// Puts the preferences and the paint state at their defaults, and loads g_Scene with the sphere: one smoothing group,
// u around it and v from pole to pole, zoomed to its extents and drawn once at the bumped level. The colour, bump and
// self-illumination base layers are random bytes; a half-transparent colour layer above the base is current.
MaterialRecord& LoadSphereScene(int segments);
