// The one generator behind every random choice of the paint engine. It is never seeded, so that the same strokes give
// the same picture in every run.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kInitialRandomState = 1;
inline std::uint32_t g_RandomState = kInitialRandomState;

// 0 to 32767.
inline int NextRandom() {
    g_RandomState = g_RandomState * 214013U + 2531011U;
    return static_cast<int>((g_RandomState >> 16) & 0x7FFF);
}
