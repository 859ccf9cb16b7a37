// The paint types whose pattern is fixed to the map: squares, bands and noise.
#include <algorithm>

#include "paint/noise_field.h"
#include "paint/types/dab_routines.h"
#include "paint/types/ingredients.h"

namespace {

bool IsInOddBand(int position, int bandSize) {
    return position / bandSize % 2 != 0;
}

bool IsInOddSquare(QPoint cell, int side) {
    return IsInOddBand(cell.x(), side) != IsInOddBand(cell.y(), side);
}

// Only the foreground of the colour map gets dirty.
template <class IsForeground>
void PaintTwoColours(DabSkeleton& dab, IsForeground isForeground) {
    dab.Paint([=, foreground = ForegroundTargets(), background = BackgroundTargets(), dirt = dab.dirt](auto texel) {
        if (!isForeground(texel.cell)) return texel.Blend(background[texel.map]);
        texel.Blend(texel.isColour ? dirt(foreground[texel.map]) : foreground[texel.map]);
    });
}

// The foreground's share, 0 to 255. Its ups and downs over the noise levels make the veins.
int MarbleWeight(int level) {
    static constexpr std::array<int, 17> kRamp = {255, 180, 165, 170, 128, 120, 128, 160, 255,
                                                  115, 118, 0,   70,  160, 180, 245, 255};
    const int point = level >> 8;
    return kRamp[point] + (((kRamp[point + 1] - kRamp[point]) * (level & 0xFF)) >> 8);
}

}  // namespace

void DabCheckers(DabSkeleton& dab) {
    PaintTwoColours(dab, [side = dab.specialA](QPoint cell) { return IsInOddSquare(cell, side); });
}

// The other squares keep their values, and only gain alpha.
void DabAlphaCheckers(DabSkeleton& dab) {
    dab.Paint([targets = PaintTargets(), dirt = dab.dirt, side = dab.specialA](auto texel) {
        if (IsInOddSquare(texel.cell, side)) texel.BlendValue(dirt(targets[texel.map]));
        texel.BlendAlpha();
    });
}

void DabHorizontalBands(DabSkeleton& dab) {
    PaintTwoColours(dab, [height = dab.specialA](QPoint cell) { return !IsInOddBand(cell.y(), height); });
}

void DabVerticalBands(DabSkeleton& dab) {
    PaintTwoColours(dab, [width = dab.specialA](QPoint cell) { return !IsInOddBand(cell.x(), width); });
}

// The colour map gets dirty after the mixing, the other maps before it.
void DabMarbled(DabSkeleton& dab) {
    const NoiseField noise(dab.paint);
    dab.Paint([=, targets = PaintTargets(), background = BackgroundTargets(), dirt = dab.dirt](auto texel) {
        const int weight = MarbleWeight(noise.LevelAt(texel.position));
        const auto veined = [&](const Shade& shade) {
            return EachByte([=](int a, int b) { return BlendByte(a, b, weight); }, shade, background[texel.map]);
        };
        texel.Blend(texel.isColour ? dirt(veined(targets[texel.map])) : veined(dirt(targets[texel.map])));
    });
}

// The density thins the paint and, above the base layer, caps the alpha.
void DabCloudEffect(DabSkeleton& dab) {
    const NoiseField noise(dab.paint);
    dab.Paint([=, targets = PaintTargets(), dirt = dab.dirt, layers = dab.material.currentLayer](auto texel) {
        const int density = noise.LevelAt(texel.position) >> 4;
        texel.coverage = (texel.coverage * density) >> 8;
        texel.BlendValue(dirt(targets[texel.map]));
        const int alpha = std::min(Toward(texel.alpha, 255, texel.coverage), density);
        texel.SetAlpha(layers[texel.map] == kBaseLayer ? 255 : alpha);
    });
}
