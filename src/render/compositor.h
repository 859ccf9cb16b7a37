// Flattening the layers of a material into the composites that the renderer shows. Nothing here touches the screen.
//
// Rectangles and runs are in texels, and wrap round where they reach beyond the maps.
#pragma once

#include <cstdint>
#include <span>

#include <QPoint>
#include <QRect>

#include "scene/material.h"

// The one blend rule: beneath + (((alpha + 1) * (value - beneath)) >> 8). It rounds down, so even a transparent texel
// lowers a brighter one beneath it by 1. Written as a weighted sum, it needs only 16 unsigned bits.
constexpr std::uint8_t BlendOver(std::uint8_t beneath, std::uint8_t value, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(beneath * (255 - alpha) + value * (alpha + 1)) >> 8);
}

// Rebuilds the five composites over `texels`: from all their layers, or as CompositeRenderLayerOnObject does when the
// material asks for that and has a current layer of its renderLayerType.
void CompositeLayers(const QRect& texels, MaterialRecord& material);

// Shows the current layer of renderLayerType, which must exist, alone: over black in the colour composite, with the
// other composites 0.
void CompositeRenderLayerOnObject(const QRect& texels, MaterialRecord& material);

// Writes the true composite of one stack, whatever the material shows, to `target`. That has the size and depth of
// the stack's images, and may be one of them.
void CompositeStack(const MaterialRecord& material, MapType type, CDIB& target);

// Part of a row that hovers just above the current layer without belonging to any, as a floater does.
struct HoveringRun {
    QPoint start;
    std::span<const std::uint8_t> values;  // texels of the map's depth
    std::span<const std::uint8_t> alphas;  // one for each texel
};

// Rebuilds one composite along the run, as if the run were a layer above the map's current one. CompositeLayers takes
// it away again.
void CompositeHoveringRun(const HoveringRun& run, MaterialRecord& material, MapType type);
