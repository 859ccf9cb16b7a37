// One texel of one layer as a paint's rule sees it, and the loop that shows a rule a run of them.
#pragma once

#include <cstdint>

#include <QPoint>

#include "paint/brush_mask.h"
#include "paint/shade.h"
#include "scene/map_type.h"

// Neighbouring texels in a row of one layer.
struct TexelRun {
    static constexpr int kMaxCount = g_BrushDiameters.back();

    MapType map = MapType::Colour;
    std::uint8_t* values = nullptr;
    std::uint8_t* alphas = nullptr;
    const std::uint8_t* mask = nullptr;  // the texels with a 0 here are left out
    int count = 0;
    int strength = 0;  // a texel's coverage is this times its mask byte
    QPoint position;   // of the first texel
    QPoint cell;       // where the first texel would be if the map had no edges
};

template <bool IsColour>
class DabTexel {
public:
    static constexpr bool isColour = IsColour;

    DabTexel(const TexelRun& run, int index)
        : map(isColour ? MapType::Colour : run.map),
          position(run.position.x() + index, run.position.y()),
          cell(run.cell.x() + index, run.cell.y()),
          coverage(run.strength * run.mask[index]),
          alpha(run.alphas[index]),
          valueBytes_(run.values + std::ptrdiff_t{index} * (isColour ? 3 : 1)),
          alphaByte_(run.alphas + index) {}

    const MapType map;
    const QPoint position;
    const QPoint cell;  // differs from the position where the dab reaches beyond an edge
    int coverage;       // out of 65536; a rule may lower it before it blends
    const int alpha;    // as the rule found it

    Shade Value() const {
        return isColour ? Shade{valueBytes_[0], valueBytes_[1], valueBytes_[2]} : GreyShade(valueBytes_[0]);
    }
    void SetValue(const Shade& value) {
        valueBytes_[0] = static_cast<std::uint8_t>(value[0]);
        if constexpr (isColour) {
            valueBytes_[1] = static_cast<std::uint8_t>(value[1]);
            valueBytes_[2] = static_cast<std::uint8_t>(value[2]);
        }
    }
    void SetAlpha(int newAlpha) { *alphaByte_ = static_cast<std::uint8_t>(newAlpha); }

    // A transparent texel has no value worth keeping, so it takes the target outright.
    void BlendValue(const Shade& target) { SetValue(alpha == 0 ? target : Toward(Value(), target, coverage)); }
    void BlendAlpha(int target = 255) { SetAlpha(Toward(alpha, target, coverage)); }
    // The standard blend.
    void Blend(const Shade& target) {
        BlendValue(target);
        BlendAlpha();
    }

private:
    std::uint8_t* valueBytes_;
    std::uint8_t* alphaByte_;
};

// The arguments are copies so that they can stay in registers: a store to a byte might change anything else.
template <bool IsColour, class Rule>
void ApplyRule(const TexelRun run, const Rule rule) {
    for (int index = 0; index < run.count; ++index) {
        if (run.mask[index] != 0) rule(DabTexel<IsColour>(run, index));
    }
}
