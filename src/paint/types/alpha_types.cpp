// The paint types that are about a layer's transparency, and the eraser.
#include <algorithm>

#include "paint/types/dab_routines.h"
#include "paint/types/ingredients.h"

namespace {

// A base layer stays opaque.
void LeaveOutBaseLayers(DabSkeleton& dab) {
    for (const MapType type : kMapTypes) {
        if (dab.material.currentLayer[type] == kBaseLayer) dab.maps[type] = false;
    }
}

}  // namespace

// Colour shows only where the layer already has paint.
void DabAlphaMasked(DabSkeleton& dab) {
    dab.Paint([targets = PaintTargets(), dirt = dab.dirt](auto texel) {
        texel.BlendValue(dirt(targets[texel.map]));
        if (!texel.isColour) texel.BlendAlpha();
    });
}

void DabAlphaIntensify(DabSkeleton& dab) {
    LeaveOutBaseLayers(dab);
    dab.Paint([](auto texel) {
        if (texel.alpha != 0) texel.BlendAlpha();
    });
}

// The thinner the paint, the more goes. It never goes altogether, so Alpha Intensify can bring it back.
void DabAlphaRemover(DabSkeleton& dab) {
    LeaveOutBaseLayers(dab);
    dab.Paint([](auto texel) {
        constexpr int kHighestAlpha = 250;  // nothing would ever be taken from 255
        if (texel.alpha == 0) return;
        const int alpha = std::min(texel.alpha, kHighestAlpha);
        texel.SetAlpha(std::max(alpha - (((255 - alpha) * texel.coverage) >> 16), 1));
    });
}

// Takes the values back to a blank map's, and above the base layer the alpha to none.
void EraseTexels(DabSkeleton& dab) {
    dab.maps = g_PaintState.eraserMaps;
    dab.gated = false;
    Targets blank;
    for (const MapType type : kMapTypes) blank[type] = GreyShade(MapInfo(type).neutralValue);
    blank[MapType::Colour] = TexelBytesOf(g_PaintState.background);

    dab.Paint([blank, layers = dab.material.currentLayer](auto texel) {
        texel.BlendValue(texel.isColour || texel.alpha != 0 ? blank[texel.map] : GreyShade(0));
        if (layers[texel.map] != kBaseLayer) texel.SetAlpha(texel.alpha - ((texel.alpha * texel.coverage) >> 16));
    });
}
