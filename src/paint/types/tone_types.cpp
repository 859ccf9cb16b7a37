// The paint types whose result depends on the colour that a texel already has.
#include "paint/types/dab_routines.h"
#include "paint/types/ingredients.h"

namespace {

Shade Multiplied(const Shade& first, const Shade& second) {
    return EachByte([](int a, int b) { return (a * b) >> 8; }, first, second);
}

}  // namespace

// Not a blend toward black: the step is rounded down here, where a blend would round it up.
void DabDarken(DabSkeleton& dab) {
    dab.ScaleStrengthBySpecialA();
    dab.Paint([](auto texel) {
        if (texel.alpha == 0) return;
        texel.SetValue(EachByte([&](int value) { return value - ((value * texel.coverage) >> 16); }, texel.Value()));
    });
}

void DabLighten(DabSkeleton& dab) {
    dab.ScaleStrengthBySpecialA();
    dab.Paint([](auto texel) {
        if (texel.alpha != 0) texel.BlendValue(GreyShade(255));
    });
}

void DabDesaturate(DabSkeleton& dab) {
    dab.ScaleStrengthBySpecialA();
    dab.Paint([targets = PaintTargets()](auto texel) {
        if (!texel.isColour) return texel.Blend(targets[texel.map]);
        if (texel.alpha != 0) texel.BlendValue(GreyShade(Brightness(texel.Value())));
    });
}

// Like a felt pen. Where its own layer is transparent it starts from the colour beneath.
void DabMultiply(DabSkeleton& dab) {
    const PlaneReader beneath = LayersBeneath(dab.material)[MapType::Colour].values;
    dab.Paint([=, targets = PaintTargets()](auto texel) {
        if (!texel.isColour) return texel.Blend(targets[texel.map]);
        const Shade start = texel.alpha != 0 ? texel.Value() : beneath.ShadeAt(texel.position);
        texel.SetValue(Toward(start, Multiplied(start, targets[texel.map]), texel.coverage));
        texel.BlendAlpha();
    });
}

// Whatever is close to the background takes the foreground's tint and keeps its brightness.
void DabReplacePaint(DabSkeleton& dab) {
    dab.Paint([targets = PaintTargets(), background = BackgroundTargets(), threshold = dab.specialA](auto texel) {
        if (!IsInBand(texel.Value(), background[texel.map], threshold)) return;
        const Shade& target = targets[texel.map];
        texel.SetValue(texel.isColour ? Multiplied(GreyShade(Brightness(texel.Value())), target) : target);
    });
}
