// The paint types that take their cue from the layer beneath the one they paint, and so refuse the base layer.
#include "paint/types/dab_routines.h"
#include "paint/types/ingredients.h"

namespace {

// The map that a refusal names.
std::optional<MapType> FirstMapOnBaseLayer(const DabSkeleton& dab) {
    using enum MapType;
    for (const MapType type : {Colour, SelfIllum, Bump, Opacity, Shininess}) {
        if (dab.maps[type] && dab.material.currentLayer[type] == kBaseLayer) return type;
    }
    return std::nullopt;
}

void RefuseBaseLayer(DabSkeleton& dab, const char* paintName, MapType type) {
    dab.Refuse(QString("You can not apply %1 to the Base %2 Layer").arg(paintName, MapInfo(type).name));
}

}  // namespace

// Each dab is one flat colour, picked up from beneath its centre.
void DabPointillist(DabSkeleton& dab) {
    if (const auto type = FirstMapOnBaseLayer(dab))
        return RefuseBaseLayer(dab, type == MapType::Shininess ? "Pointillist" : "Pointillist Paint", *type);

    const PerMap<LayerReader> beneath = LayersBeneath(dab.material);
    Targets targets = PaintTargets();
    for (const MapType type : kMapTypes) {
        if (dab.Paints(type) && beneath[type].alphas.ByteAt(dab.centre) > 0)
            targets[type] = beneath[type].values.ShadeAt(dab.centre);
    }
    dab.Blend(targets);
}

// The foreground over what is bright, the background over what is dark.
void DabChiaroscuro(DabSkeleton& dab) {
    if (dab.material.currentLayer[MapType::Colour] == kBaseLayer)
        return dab.Refuse("Can't paint Chiaroscuro on the base layer, please add a layer");
    // A grey map needs no layer beneath, but the paint keeps to the layers above the base all the same.
    for (const MapType type : kMapTypes)
        dab.maps[type] = dab.maps[type] && dab.material.currentLayer[type] > kBaseLayer;

    const PlaneReader beneath = LayersBeneath(dab.material)[MapType::Colour].values;
    const Shade background = TexelBytesOf(g_PaintState.background);
    dab.Paint([=, targets = PaintTargets(), threshold = dab.specialA](auto texel) {
        if (!texel.isColour) return texel.Blend(targets[texel.map]);
        texel.SetValue(Brightness(beneath.ShadeAt(texel.position)) > threshold ? targets[texel.map] : background);
        texel.BlendAlpha();
    });
}

void DabInverse(DabSkeleton& dab) {
    if (const auto type = FirstMapOnBaseLayer(dab)) {
        return dab.Refuse(
            QString("Can't paint Inverse on the %1 base layer, please add a layer").arg(MapInfo(*type).name));
    }

    dab.Paint([beneath = LayersBeneath(dab.material)](auto texel) {
        const Shade shade = beneath[texel.map].values.ShadeAt(texel.position);
        texel.SetValue(EachByte([](int value) { return 255 - value; }, shade));
        texel.BlendAlpha();
    });
}

// Paints only over what is close to the background. The grey maps gain alpha everywhere all the same.
void DabSelfMasking(DabSkeleton& dab) {
    if (const auto type = FirstMapOnBaseLayer(dab)) return RefuseBaseLayer(dab, "Self Masking Paint", *type);

    const PerMap<LayerReader> beneath = LayersBeneath(dab.material);
    const Targets background = BackgroundTargets();
    dab.Paint([=, targets = PaintTargets(), dirt = dab.dirt, tolerance = dab.specialA](auto texel) {
        if (IsInBand(beneath[texel.map].values.ShadeAt(texel.position), background[texel.map], tolerance)) {
            texel.Blend(dirt(targets[texel.map]));
        } else if (!texel.isColour) {
            texel.BlendAlpha();
        }
    });
}
