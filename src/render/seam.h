// The seam rule: a face that straddles an edge of its map takes the short way across that edge.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "scene/scene.h"
#include "scene/texture_position.h"

// The u, or the v, of the corners a, b and c: 16.16 fractions of the map.
using CornerCoordinates = std::array<std::int64_t, 3>;

// Whether the three spread over more than four fifths of a map.
constexpr bool SpansSeam(const CornerCoordinates& corners) {
    constexpr std::int64_t kWidestPlainSpread = 0xCCCC;
    const auto [low, high] = std::ranges::minmax(corners);
    return high - low > kWidestPlainSpread;
}

// When they do, moves those below half a map up by their spread, rounded up to whole maps.
constexpr CornerCoordinates CloseSeam(CornerCoordinates corners) {
    if (!SpansSeam(corners)) return corners;
    const auto [low, high] = std::ranges::minmax(corners);
    const std::int64_t wholeMaps = (high - low + kWholeMap - 1) / kWholeMap * kWholeMap;
    for (std::int64_t& corner : corners) {
        if (corner < kWholeMap / 2) corner += wholeMaps;
    }
    return corners;
}

struct FaceMapping {
    CornerCoordinates u;
    CornerCoordinates v;
};

// The texture coordinates of a face, with the seam closed in each direction that its flags name.
inline FaceMapping MappingOfFace(const SceneData& scene, int face) {
    FaceMapping mapping{{scene.uA[face], scene.uB[face], scene.uC[face]},
                        {scene.vA[face], scene.vB[face], scene.vC[face]}};
    if (scene.faceFlags[face] & FaceFlags::WrapU) mapping.u = CloseSeam(mapping.u);
    if (scene.faceFlags[face] & FaceFlags::WrapV) mapping.v = CloseSeam(mapping.v);
    return mapping;
}
