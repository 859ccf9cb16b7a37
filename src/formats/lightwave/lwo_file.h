// The points, polygons and surfaces of a LightWave object (an IFF form of type LWOB), in the file's own terms.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "scene/material.h"

using LwoVector = std::array<float, 3>;

enum class LwoTextureKind : std::uint8_t { Colour, Specular, Bump, Diffuse, Reflection, Transparency, Luminosity };
inline constexpr int kLwoTextureKindCount = 7;

struct LwoTextureBlock {
    QString type;   // such as "Planar Image Map"
    QString image;  // a path on the machine that wrote the file, or "(none)"
    bool axisX = false;
    bool axisY = false;
    bool axisZ = false;
    LwoVector size{};
    LwoVector centre{};
    bool present = false;
};

struct LwoSurfaceRecord {
    MaterialRecord material;
    std::optional<float> smoothingAngle;  // radians
    EnumArray<LwoTextureKind, LwoTextureBlock, kLwoTextureKindCount> textures;
};

struct LwoTriangle {
    std::array<std::uint16_t, 3> points{};  // wound as the scene's faces are
    std::int16_t surface = 0;               // from 1
};

struct LwoFile {
    std::vector<LwoVector> points;
    std::vector<LwoTriangle> triangles;
    std::vector<LwoSurfaceRecord> surfaces;
    bool hasPointsOrLines = false;  // polygons with fewer than three vertices, which make no triangle
};

// Nothing when the bytes are not such a file, or a chunk does not hold what it claims. Indices are not checked. Throws
// std::bad_alloc when the triangles would not fit in memory.
std::optional<LwoFile> ReadLwoChunks(QByteArrayView bytes);
