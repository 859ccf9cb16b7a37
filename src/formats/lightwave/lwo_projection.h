// Texture coordinates for a LightWave object, which has none of its own: each surface projects its images onto the
// mesh from a plane, a cylinder or a sphere.
#pragma once

#include <span>

#include "formats/lightwave/lwo_file.h"
#include "scene/scene.h"

// Names the maps of material k after the images of surfaces[k - 1], and gives its faces the coordinates of the first
// of those images that has a projection. The mesh must still lie where the file put it.
void ApplyLwoTextures(std::span<const LwoSurfaceRecord> surfaces, SceneData& scene);
