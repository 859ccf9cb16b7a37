// Names a layer of g_Scene by its place, for those who must not hold on to the layer itself.
#pragma once

#include "scene/scene.h"

struct LayerAddress {
    int material = 0;
    MapType type = MapType::Colour;
    LayerIndex index = kCompositeLayer;

    bool Exists() const { return g_Scene.IsPaintable(material) && index < Stack().layerCount(); }
    bool IsComposite() const { return index == kCompositeLayer; }
    bool IsAboveBase() const { return index > kBaseLayer; }

    // Only while it exists.
    MaterialRecord& Material() const { return g_Scene.materials[material]; }
    LayerStack& Stack() const { return Material().layers[type]; }
    CDIB& Image() const { return Stack().images[index]; }
    CDIB& Alpha() const { return Stack().alphas[index]; }
    LayerId Id() const { return Stack().layerIds[index]; }
    QSize Size() const { return Material().LayerBounds().size(); }

    bool operator==(const LayerAddress&) const = default;
};
