// Small scenes built in memory.
#pragma once

#include <cstdint>

#include "scene/scene.h"

// Gives the material its five composites and an opaque base layer, current and neutral, in each of `maps`.
void MakePaintable(MaterialRecord& material, int width, int height, MapFlags maps = kAllMaps);

// Adds a layer filled with one value and one alpha on top of the stack, and makes it current.
LayerIndex AddLayer(MaterialRecord& material, MapType type, std::uint8_t value, std::uint8_t alpha);

// Loads g_Scene with a square from -1 to 1 that faces the default view and shows the whole map of the paintable
// material 1 once, upright. Returns that material.
MaterialRecord& LoadSquareScene(int mapWidth, int mapHeight, MapFlags maps = kAllMaps);

// Fills the texels with bytes that depend only on the seed.
void FillWithNoise(CDIB& image, unsigned seed);
