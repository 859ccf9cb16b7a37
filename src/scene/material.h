// A material: the surface properties that a scene file gave it, and the five layered maps that are painted.
#pragma once

#include <cstdint>

#include <QPoint>
#include <QRect>
#include <QString>

#include "scene/dib.h"
#include "scene/layer_stack.h"
#include "scene/map_type.h"

inline constexpr int kMaxMaterialNameBytes = 17;
inline constexpr int kMaxMapNameBytes = 99;

// A texture map that the scene file names.
struct MapSlot {
    QString mapName;   // a file name without folder
    CDIB mapImage;     // held only from loading until the layers are produced
    QString maskName;  // the mask half is only carried through project files
    std::uint8_t maskFlag = 0;

    bool mapLoaded() const { return !mapImage.IsEmpty(); }
};

struct MaterialRecord {
    QString name;
    std::uint32_t colour = 0xFFFFFF;  // 0x00RRGGBB

    // Imported and stored in projects; neither painting nor rendering reads them.
    std::uint16_t shininessAndStrength = 0;
    std::uint8_t transparency = 0;
    std::uint8_t selfIllumPercent = 0;
    std::uint8_t shading = 0;
    std::uint8_t twoSided = 0;
    std::uint8_t selfIllumFlag = 0;

    EnumArray<MapSlotIndex, MapSlot, kMapSlotCount> mapSlots;

    // A paintable material has at least the composite in each of its five stacks, and every image of them is
    // layerWidth by layerHeight. Any other material has no layers at all.
    bool paintable = false;
    int layerWidth = 0;
    int layerHeight = 0;
    PerMap<LayerStack> layers;
    PerMap<LayerIndex> currentLayer;  // the layer that painting changes; 0: none

    // Show the current layer of renderLayerType alone on the object, instead of the composite.
    bool renderLayerOnObject = false;
    MapType renderLayerType = MapType::Colour;

    MapSlot& Slot(MapType type) { return mapSlots[MapInfo(type).slot]; }
    const MapSlot& Slot(MapType type) const { return mapSlots[MapInfo(type).slot]; }

    bool HasCurrentLayer(MapType type) const { return currentLayer[type] >= kBaseLayer; }
    CDIB& CurrentImage(MapType type) { return layers[type].images[currentLayer[type]]; }
    const CDIB& CurrentImage(MapType type) const { return layers[type].images[currentLayer[type]]; }
    CDIB& CurrentAlpha(MapType type) { return layers[type].alphas[currentLayer[type]]; }
    const CDIB& CurrentAlpha(MapType type) const { return layers[type].alphas[currentLayer[type]]; }
    CDIB& Composite(MapType type) { return layers[type].images[kCompositeLayer]; }
    const CDIB& Composite(MapType type) const { return layers[type].images[kCompositeLayer]; }

    // Texel rectangles count rows as they are stored: top() is the lowest row of the picture.
    QRect LayerBounds() const { return {0, 0, layerWidth, layerHeight}; }
};
