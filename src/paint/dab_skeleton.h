// What every kind of dab has in common: the dab-count rule, the footprint, the undo record, the Wash and Highlight gate
// and the order of the maps. A dab routine adjusts the skeleton's settings and hands it a rule for a single texel:
//
//     dab.Paint([=](auto texel) { texel.Blend(dirt(targets[texel.map])); });
//
// The result is as if the rule ran row by row, texel by texel, and on each texel map by map in kMapChoiceOrder.
#pragma once

#include <functional>
#include <optional>

#include "library/paint_state.h"
#include "paint/dab.h"
#include "paint/dab_texel.h"

class DabSkeleton;
using DabRoutine = void (*)(DabSkeleton& dab);

// Makes a dab through `mask`, which is square and at most as large as the largest brush, without showing it. Returns
// the texels that may have changed, or nothing when the routine refused the dab.
std::optional<QRect> RunDab(DabRoutine routine, const Dab& dab, const CDIB& mask);

class DabSkeleton {
public:
    const int index;  // within the stroke
    const int materialIndex;
    MaterialRecord& material;
    const QPoint centre;

    const PaintRecord& paint;
    const int dabLimit;  // 0: none
    const int specialA;  // 1 to 255
    const Dirt dirt;

    // The settings. They start as the current paint has them.
    MapFlags maps;  // of these, the ones with a current layer are painted
    int strength;   // 0 to 256
    bool gated = true;

    // The dab-count rule: a spent dab paints nothing.
    bool IsSpent() const { return dabLimit > 0 && index > dabLimit; }
    bool Paints(MapType type) const { return maps[type] && material.HasCurrentLayer(type); }
    void ScaleStrengthBySpecialA() { strength = (strength * specialA) >> 8; }
    QPoint ClampedToMap(QPoint cell) const;

    // Runs the rule on every texel that the mask covers. Cells beyond an edge land on the edge, again and again.
    template <class Rule>
    void Paint(const Rule& rule) {
        WalkMask(PainterOf(rule));
    }

    // Paints with the standard blend and no dirt.
    void Blend(const Targets& targets);

    // Runs the rule on a rectangle that wraps round the map, without the mask: every coverage is just the strength.
    template <class Rule>
    void PaintWrapped(const QRect& cells, const Rule& rule) {
        WalkWrapped(cells, PainterOf(rule));
    }

    // Tells the user why the dab cannot be made.
    void Refuse(const QString& reason);

private:
    using RunPainter = std::function<void(const TexelRun&)>;

    friend std::optional<QRect> RunDab(DabRoutine routine, const Dab& dab, const CDIB& mask);
    DabSkeleton(const Dab& dab, const CDIB& mask);

    template <class Rule>
    static RunPainter PainterOf(const Rule& rule) {
        return [&rule](const TexelRun& run) {
            run.map == MapType::Colour ? ApplyRule<true>(run, rule) : ApplyRule<false>(run, rule);
        };
    }

    void WalkMask(const RunPainter& painter);
    void WalkWrapped(const QRect& cells, const RunPainter& painter);
    void BeginChange(const QRect& texels);
    void PaintRun(TexelRun run, const RunPainter& painter);
    void PaintEachMap(TexelRun run, const RunPainter& painter);

    struct PaintedLayer {
        MapType map;
        CDIB* values;
        CDIB* alphas;
    };

    const CDIB& mask_;
    std::array<PaintedLayer, kMapTypeCount> layers_{};
    int layerCount_ = 0;
    QRect changed_;
    bool refused_ = false;
};
