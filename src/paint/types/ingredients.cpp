/*
 * Gathers per-map shades from the paint state, and per-map readers from a material's layers. The
 * shades are computed at the call, so a later change of foreground or background doesn't reach
 * targets already fetched.
 */
#include "paint/types/ingredients.h"

#include <algorithm>

#include "library/paint_state.h"

namespace {

PerMap<LayerReader> LayersDownFromCurrent(const MaterialRecord& material, int depth) {
    PerMap<LayerReader> readers;
    for (const MapType type : kMapTypes) {
        // Without a current layer there is no index to read from, so this map's reader stays as
        // default-constructed.
        if (!material.HasCurrentLayer(type)) continue;
        // At depth 1 a current layer two above the base gives the one just above it, while the
        // base gives itself.
        const LayerIndex layer = std::max(material.currentLayer[type] - depth, kBaseLayer);
        const LayerStack& stack = material.layers[type];
        readers[type] = {PlaneReader(stack.images[layer]), PlaneReader(stack.alphas[layer])};
    }
    return readers;
}

}  // namespace

Targets PaintTargets() {
    Targets targets;
    for (const MapType type : kMapTypes) {
        targets[type] = type == MapType::Colour ? TexelBytesOf(g_PaintState.foreground)
                                                : GreyShade(g_PaintState.LimitedMapValue(type));
    }
    return targets;
}

Targets TargetsOf(const Shade& shade) {
    // Fills all maps with the grey first, so the colour map has to be set afterwards.
    Targets targets = Targets::Filled(GreyShade(Brightness(shade)));
    targets[MapType::Colour] = shade;
    return targets;
}

Targets ForegroundTargets() {
    return TargetsOf(TexelBytesOf(g_PaintState.foreground));
}

Targets BackgroundTargets() {
    return TargetsOf(TexelBytesOf(g_PaintState.background));
}

PerMap<LayerReader> CurrentLayers(const MaterialRecord& material) {
    return LayersDownFromCurrent(material, 0);
}

PerMap<LayerReader> LayersBeneath(const MaterialRecord& material) {
    return LayersDownFromCurrent(material, 1);
}
