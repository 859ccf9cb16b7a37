// The block of shared memory in which a 3D host hands its scene over and gets the painted maps back. docs/host-link.md
// has the layout. Its pointers are 32-bit addresses that count from a base address which the writer names.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include <QByteArray>

#include "formats/layer_production.h"
#include "scene/scene.h"

// Only an SIHost supplies corner normals.
enum class HostKind { MaxHost, SIHost };

struct HostScene {
    HostKind kind = HostKind::MaxHost;
    SceneData data;  // with the maps in their slots
};

enum class HostSceneFault { Damaged, OutOfMemory };

// Changes nothing else. Damaged for a block with any count, pointer, index, size or depth that does not hold; out of
// memory when the scene's arrays, and the work of the normals that are built for it, would not fit in the memory left.
// A map for which there is no memory is reported and left out.
std::variant<HostScene, HostSceneFault> ReadHostScene(QByteArrayView block, std::uint32_t baseAddress, HostKind kind);

// Makes it the scene: centred, with normals and layers. False when layer production was cancelled or failed.
[[nodiscard]] bool BuildSceneFromHost(SceneRecord& scene, HostScene&& hostScene, LayerQuestions& questions);

// The block with the composite of every map that has a base layer. Nothing when it is too large for memory or for its
// pointers.
std::optional<QByteArray> WriteHostMaterials(const SceneData& scene, std::uint32_t baseAddress);
