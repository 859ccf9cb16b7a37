// The paint types that move paint which is already in the layer. They work in place, so a texel that the dab has
// changed is read with its new value.
#include "paint/types/dab_routines.h"
#include "paint/types/ingredients.h"
#include "paint/types/moving_paint.h"
#include "scene/scene.h"

namespace {

// True when the dab has no earlier one on its material to drag paint from.
bool RestartSmudge(const DabSkeleton& dab) {
    if (dab.index != 1 && dab.materialIndex == g_MovingPaint.smudgeMaterial) return false;
    g_MovingPaint.smudgeSource = dab.centre;
    g_MovingPaint.smudgeMaterial = dab.materialIndex;
    return true;
}

void DragFromSmudgeSource(DabSkeleton& dab) {
    if (dab.IsSpent()) return;
    dab.ScaleStrengthBySpecialA();
    ++dab.strength;
    const QPoint toSource = g_MovingPaint.smudgeSource - dab.centre;
    dab.Paint([&dab, toSource, layers = CurrentLayers(dab.material)](auto texel) {
        const LayerReader& layer = layers[texel.map];
        const QPoint source = dab.ClampedToMap(texel.cell + toSource);
        const int sourceAlpha = layer.alphas.ByteAt(source);
        texel.BlendValue(dab.dirt(sourceAlpha > 0 ? layer.values.ShadeAt(source) : texel.Value()));
        texel.BlendAlpha(sourceAlpha);
    });
    g_MovingPaint.smudgeSource = dab.centre;
}

// An index between its two neighbours, which wrap round the map.
std::array<int, 3> WithNeighbours(int index, int size) {
    return {(index > 0 ? index : size) - 1, index, index + 1 < size ? index + 1 : 0};
}

}  // namespace

// Toward the mean of the 3 x 3 block, in value and in alpha.
void DabBlur(DabSkeleton& dab) {
    dab.ScaleStrengthBySpecialA();
    dab.Paint([layers = CurrentLayers(dab.material), size = dab.material.LayerBounds().size()](auto texel) {
        constexpr int kBlockTexels = 9;
        const LayerReader& layer = layers[texel.map];
        Shade valueSum{};
        int alphaSum = 0;
        for (const int y : WithNeighbours(texel.position.y(), size.height())) {
            for (const int x : WithNeighbours(texel.position.x(), size.width())) {
                valueSum = EachByte(std::plus{}, valueSum, layer.values.ShadeAt({x, y}));
                alphaSum += layer.alphas.ByteAt({x, y});
            }
        }
        texel.BlendValue(EachByte([](int sum) { return sum / kBlockTexels; }, valueSum));
        texel.BlendAlpha(alphaSum / kBlockTexels);
    });
}

void DabSpread(DabSkeleton& dab) {
    Targets& targets = g_MovingPaint.spreadTargets;
    if (dab.index == 1) {
        const PerMap<LayerReader> layers = CurrentLayers(dab.material);
        for (const MapType type : kMapTypes) {
            if (dab.material.HasCurrentLayer(type)) targets[type] = layers[type].values.ShadeAt(dab.centre);
        }
    }
    dab.Paint([start = targets, dirt = dab.dirt](auto texel) {
        Shade& target = g_MovingPaint.spreadTargets[texel.map];
        target = dirt(start[texel.map]);
        texel.Blend(target);
    });
}

void DabSmudge(DabSkeleton& dab) {
    if (!RestartSmudge(dab)) DragFromSmudgeSource(dab);
}

void DabSmudgeAndPaint(DabSkeleton& dab) {
    RestartSmudge(dab);
    if (dab.index != 1) return DragFromSmudgeSource(dab);

    // A pen has hardly any pressure yet when it touches down, and this dab is all the paint that the stroke gets.
    if (g_Scene.tabletActive && g_Scene.pressureEnabled) dab.strength = 256;
    DabDefault(dab);
}
