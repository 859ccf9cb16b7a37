// The meshes and materials of a 3D Studio scene (.3ds) or project (.prj), in the file's own terms.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "scene/material.h"

struct StudioFace {
    std::array<std::uint16_t, 3> vertices{};
    std::int16_t flags = 0;  // as FaceFlags
};

struct StudioMaterialGroup {
    QString material;
    std::vector<std::uint16_t> faces;
};

struct StudioMesh {
    QString name;
    bool hidden = false;
    std::vector<std::array<float, 3>> vertices;         // z is up
    std::vector<std::array<float, 2>> textureVertices;  // one for each vertex, or none
    std::vector<StudioFace> faces;
    std::vector<std::int32_t> smoothing;  // one for each face, or none
    std::vector<StudioMaterialGroup> groups;
};

struct StudioFile {
    std::vector<StudioMesh> meshes;
    std::vector<MaterialRecord> materials;
};

// Nothing when the bytes are not such a file, or a chunk does not hold what it claims. Indices are not checked. Throws
// std::bad_alloc when its material groups would not fit in memory.
std::optional<StudioFile> Read3dsChunks(QByteArrayView bytes);
