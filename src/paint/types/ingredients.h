// What the dab routines fetch once for a dab and then look up by map: shades to paint with, and layers to read.
#pragma once

#include "paint/shade.h"
#include "scene/material.h"

// The foreground for the colour map, and its map value for each of the others.
Targets PaintTargets();
// The shade for the colour map, and its grey for the others.
Targets TargetsOf(const Shade& shade);
Targets ForegroundTargets();
Targets BackgroundTargets();

struct LayerReader {
    PlaneReader values;
    PlaneReader alphas;
};

// Only the maps that have a current layer can be read. A base layer counts as lying beneath itself.
PerMap<LayerReader> CurrentLayers(const MaterialRecord& material);
PerMap<LayerReader> LayersBeneath(const MaterialRecord& material);

// Whether no byte of `shade` is further from that of `reference` than darkening or lightening it by `amount` goes.
inline bool IsInBand(const Shade& shade, const Shade& reference, int amount) {
    for (std::size_t i = 0; i < shade.size(); ++i) {
        if (shade[i] < Darkened(reference[i], amount) || shade[i] > Lightened(reference[i], amount)) return false;
    }
    return true;
}
