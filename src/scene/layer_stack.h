// The layers of one map of one material.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "scene/dib.h"

// A place in a stack. Painted layers follow the base layer.
using LayerIndex = int;
// What the renderer shows. It is rebuilt from the layers above it, is never painted and has no alpha plane.
inline constexpr LayerIndex kCompositeLayer = 0;
inline constexpr LayerIndex kBaseLayer = 1;
inline constexpr int kMaxLayers = 20;

inline constexpr std::uint8_t kOpaque = 255;

inline constexpr char kCompositeLayerName[] = "Renderer Layer (view only)";

// Names a layer wherever it moves in its stack. Never given out twice, so the id of a deleted layer finds nothing.
using LayerId = std::uint32_t;

// The four lists run in parallel; only the member functions change their length or order.
struct LayerStack {
    std::vector<CDIB> images;
    std::vector<CDIB> alphas;
    std::vector<QString> layerNames;
    std::vector<LayerId> layerIds;

    int layerCount() const { return static_cast<int>(images.size()); }
    bool HasBaseLayer() const { return layerCount() > kBaseLayer; }
    std::optional<LayerIndex> Find(LayerId id) const;

    void Append(CDIB image, CDIB alpha, QString name);
    void Remove(LayerIndex layer);
    void Exchange(LayerIndex first, LayerIndex second);
};
