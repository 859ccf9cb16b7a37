// The paint types that lay down the foreground, or a colour derived from it.
#include <algorithm>
#include <cstdint>

#include "paint/types/dab_routines.h"
#include "paint/types/ingredients.h"

namespace {

// Gives the dab a colour of its own, and each other map a value of its own. Dirt takes the place of both.
void PaintVaried(DabSkeleton& dab, const Shade& colour) {
    Targets targets = PaintTargets();
    targets[MapType::Colour] = colour;
    for (const MapType type : kMapImageOrder) {
        if (type != MapType::Colour) targets[type] = Jittered(targets[type], dab.specialA);
    }
    if (dab.dirt.level > 0) return DabDefault(dab);
    dab.Blend(targets);
}

}  // namespace

void DabDefault(DabSkeleton& dab) {
    if (dab.dirt.level == 0) return dab.Blend(PaintTargets());
    dab.Paint([targets = PaintTargets(), dirt = dab.dirt](auto texel) { texel.Blend(dirt(targets[texel.map])); });
}

// From the foreground to the background over the brush's number of dabs, or over 255 dabs for a brush without one.
// From the 256th dab on it paints the background.
void DabGradient(DabSkeleton& dab) {
    constexpr int kLongestRamp = 255;
    const int length = dab.dabLimit > 0 ? dab.dabLimit : kLongestRamp;
    const int step = dab.index <= kLongestRamp ? dab.index : length;
    const Shade shade =
        EachByte([=](int from, int to) { return from + static_cast<int>(std::int64_t{to - from} * step / length); },
                 TexelBytesOf(g_PaintState.foreground), TexelBytesOf(g_PaintState.background));
    dab.Blend(TargetsOf(shade));
}

// As if painted over the background colour, whatever was there.
void DabHalo(DabSkeleton& dab) {
    const Shade background = TexelBytesOf(g_PaintState.background);
    dab.Paint([=, targets = PaintTargets(), dirt = dab.dirt](auto texel) {
        if (!texel.isColour) return texel.Blend(targets[texel.map]);
        texel.SetValue(background);
        texel.Blend(dirt(targets[texel.map]));
    });
}

// Lighter on the upper half of the bump range, darker on the lower.
void DabDrybrush(DabSkeleton& dab) {
    const PlaneReader bumps(dab.material.Composite(MapType::Bump));
    dab.Paint([=, targets = PaintTargets()](auto texel) {
        if (!texel.isColour) return texel.Blend(targets[texel.map]);
        const int bump = bumps.ByteAt(texel.position);
        texel.Blend(LightenedOrDarkened(targets[texel.map], bump >= MapInfo(MapType::Bump).neutralValue, bump));
    });
}

// The colour wanders from texel to texel along the rows.
void DabBrushed(DabSkeleton& dab) {
    Targets targets = PaintTargets();
    dab.Paint([&targets, grunge = dab.specialA](auto texel) {
        if (texel.isColour) targets[texel.map] = Jittered(targets[texel.map], grunge);
        texel.Blend(targets[texel.map]);
    });
}

void DabRandomiseLuma(DabSkeleton& dab) {
    const int amount = NextRandom() % dab.specialA;
    PaintVaried(dab, LightenedOrDarkened(TexelBytesOf(g_PaintState.foreground), DrawDirection(), amount));
}

// Each byte moves by an amount of its own, which changes the hue.
void DabRainbow(DabSkeleton& dab) {
    const auto shift = DrawDirection() ? Lightened : Darkened;
    PaintVaried(dab, EachByte([&](int value) { return shift(value, NextRandom() % dab.specialA); },
                              TexelBytesOf(g_PaintState.foreground)));
}
