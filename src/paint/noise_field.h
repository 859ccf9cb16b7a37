// The value noise behind the Marbled and Cloud Effect paints. It is fixed to the map, so that dabs over the same place
// reveal one pattern.
#pragma once

#include <cstdint>

// Chooses the pattern. Not saved anywhere.
inline std::uint32_t g_NoiseSeed = 0;

// Gives later dabs a new pattern.
void RandomizeSeed();
