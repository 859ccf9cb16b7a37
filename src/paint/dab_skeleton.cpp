/*
 * Paints one dab into the current layers of a material. RunDab builds a skeleton from the current
 * paint, and the routine adjusts its settings and hands over a rule, which the skeleton wraps as a
 * painter. A walk then calls BeginChange, which records undo and fills `layers_`, and cuts the
 * footprint into runs that each stay within one map row. PaintRun applies the gate to a run, and
 * PaintEachMap points it at each layer in turn. Settings have to be final before the walk starts,
 * and a skeleton serves one walk, because BeginChange appends to `layers_` and replaces
 * `changed_`.
 */
#include "paint/dab_skeleton.h"

#include <algorithm>
#include <span>

#include "paint/brush_mask.h"
#include "paint/flat_blend.h"
#include "paint/undo.h"
#include "platform/prompts.h"
#include "scene/scene.h"

namespace {

using MaskRow = std::array<std::uint8_t, TexelRun::kMaxCount>;

// The columns of a mask row from its first byte that is not 0 up to, but without, the one after its last.
struct CoveredColumns {
    int begin = 0;
    int end = 0;
};

// For the bytes 0 0 5 0 7 0 this gives columns 2 up to 5. The 0 between them stays in and is
// skipped when the run is painted. A row of zeros ends with `begin` equal to `end`.
CoveredColumns CoveredColumnsOf(const std::uint8_t* row, int width) {
    CoveredColumns columns = {0, width};
    while (columns.begin < columns.end && row[columns.begin] == 0) ++columns.begin;
    while (columns.begin < columns.end && row[columns.end - 1] == 0) --columns.end;
    return columns;
}

// Both modes let the level itself through: at level 100, Wash takes bumps 0 to 100 and Highlight
// 100 to 255. Any other mode fails here, so PaintRun must not ask for Normal.
bool PassesGate(const PaintRecord& paint, int bump) {
    return (paint.WashHighlight == WashMode::Wash && bump <= paint.AOELevel) ||
           (paint.WashHighlight == WashMode::Highlight && bump >= paint.AOELevel);
}

}  // namespace

std::optional<QRect> RunDab(DabRoutine routine, const Dab& dab, const CDIB& mask) {
    // The step has to be open before the routine runs, because the walk captures its texels for
    // undo.
    if (dab.index == 1) StartUndoStep();
    DabSkeleton skeleton(dab, mask);
    routine(skeleton);
    if (skeleton.refused_) return std::nullopt;
    // Undo Single counts a dab that painted nothing too, but its record needs no texels.
    if (skeleton.changed_.isEmpty()) UndoCaptureDab(dab.material, {}, {});
    return skeleton.changed_;
}

// Members initialise in the order of their declaration, and `centre` needs `material` just as
// `specialA` and `dirt` need `paint`. A dab count of 0 or less means no limit. At the top strength
// of 256 a mask byte of 255 gives a coverage of 65280, still under 65536.
DabSkeleton::DabSkeleton(const Dab& dab, const CDIB& mask)
    : index(dab.index),
      materialIndex(dab.material),
      material(g_Scene.materials[dab.material]),
      centre(TexelAt(dab.position, material)),
      paint(g_PaintState.currentPaint()),
      dabLimit(dab.limited ? std::max(g_PaintState.currentBrush().NumberOfDabs, 0) : 0),
      specialA(std::clamp(paint.SpecialA, 1, 255)),
      dirt{std::clamp(paint.Dirtiness, 0, 255)},
      strength(StrengthOf(g_PaintState.foreground) + 1),
      mask_(mask) {
    for (const MapType type : kMapTypes) maps[type] = paint.HasMapFlag(type);
}

QPoint DabSkeleton::ClampedToMap(QPoint cell) const {
    return {std::clamp(cell.x(), 0, material.layerWidth - 1), std::clamp(cell.y(), 0, material.layerHeight - 1)};
}

// The reference wrapper spares std::function a copy of the blend's colour row; `blend` outlives
// the walk that calls it.
void DabSkeleton::Blend(const Targets& targets) {
    const FlatBlend blend(targets);
    WalkMask(std::cref(blend));
}

// This does not stop the routine, which has to return by itself without painting.
void DabSkeleton::Refuse(const QString& reason) {
    refused_ = true;
    TellUser(reason);
}

void DabSkeleton::WalkMask(const RunPainter& painter) {
    if (IsSpent() || strength == 0) return;
    const int side = mask_.width();
    const QPoint corner = centre - QPoint(side / 2, side / 2);
    // The mask has its top row first, the map its bottom row.
    const auto maskRow = [&](int row) { return mask_.Row(side - 1 - row); };

    std::array<CoveredColumns, g_BrushDiameters.back()> covered;
    QRect cells;
    for (int row = 0; row < side; ++row) {
        const auto [begin, end] = covered[row] = CoveredColumnsOf(maskRow(row), side);
        if (begin < end) cells |= QRect(corner + QPoint(begin, row), QSize(end - begin, 1));
    }
    if (cells.isEmpty()) return;
    // Clamping two opposite corners is enough, since cells beyond an edge are painted on that
    // edge. A dab wholly outside the map still changes edge texels.
    BeginChange({ClampedToMap(cells.topLeft()), ClampedToMap(cells.bottomRight())});

    for (int row = 0; row < side; ++row) {
        for (auto [column, end] = covered[row]; column < end;) {
            const QPoint cell = corner + QPoint(column, row);
            const QPoint position = ClampedToMap(cell);
            // Cells beyond a side share one edge texel, so they go one at a time. On a map 256
            // wide, ten covered cells from 250 make a run of 6, then four runs of 1 on column 255.
            const int count = position.x() == cell.x() ? std::min(end - column, material.layerWidth - cell.x()) : 1;
            PaintRun({.mask = maskRow(row) + column, .count = count, .position = position, .cell = cell}, painter);
            column += count;
        }
    }
}

void DabSkeleton::WalkWrapped(const QRect& cells, const RunPainter& painter) {
    if (IsSpent() || cells.isEmpty()) return;
    // A rectangle larger than the map reaches each texel anyway, so the size stops at the map's.
    // The corner is passed on unwrapped.
    BeginChange({cells.topLeft(), cells.size().boundedTo(material.LayerBounds().size())});

    MaskRow ones;
    ones.fill(1);
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        for (int x = cells.left(); x <= cells.right();) {
            const QPoint position(WrapIndex(x, material.layerWidth), WrapIndex(y, material.layerHeight));
            // A run ends at the rectangle's end, at the map's right edge, where the next one
            // starts again in column 0, or at the length of `ones`.
            const int count =
                std::min({cells.right() + 1 - x, material.layerWidth - position.x(), TexelRun::kMaxCount});
            PaintRun({.mask = ones.data(), .count = count, .position = position, .cell = {x, y}}, painter);
            x += count;
        }
    }
}

void DabSkeleton::BeginChange(const QRect& texels) {
    changed_ = texels;
    // Undo has to capture the texels before the first run overwrites them.
    UndoCaptureDab(materialIndex, texels, maps);
    for (const MapType type : kMapChoiceOrder) {
        if (Paints(type)) layers_[layerCount_++] = {type, &material.CurrentImage(type), &material.CurrentAlpha(type)};
    }
}

// No texel occurs twice in a run, so the gate can be decided for all of it before any of it is painted.
void DabSkeleton::PaintRun(TexelRun run, const RunPainter& painter) {
    // Just the first `count` bytes are set and read. The gated copy leaves the caller's mask
    // intact for other runs.
    MaskRow gatedMask;
    if (gated && paint.WashHighlight != WashMode::Normal && material.HasCurrentLayer(MapType::Bump)) {
        const std::uint8_t* bump = material.CurrentImage(MapType::Bump).Texel(run.position.x(), run.position.y());
        for (int i = 0; i < run.count; ++i) gatedMask[i] = PassesGate(paint, bump[i]) ? run.mask[i] : 0;
        run.mask = gatedMask.data();
    }

    // Only the random numbers of dirt tie one map to another. Without them each map can take the whole run at once.
    if (dirt.level == 0 || layerCount_ == 1) return PaintEachMap(run, painter);
    for (int i = 0; i < run.count; ++i) {
        const QPoint along(i, 0);
        PaintEachMap({.mask = run.mask + i, .count = 1, .position = run.position + along, .cell = run.cell + along},
                     painter);
    }
}

void DabSkeleton::PaintEachMap(TexelRun run, const RunPainter& painter) {
    run.strength = strength;
    for (const PaintedLayer& layer : std::span(layers_).first(layerCount_)) {
        run.map = layer.map;
        run.values = layer.values->Texel(run.position.x(), run.position.y());
        run.alphas = layer.alphas->Texel(run.position.x(), run.position.y());
        painter(run);
    }
}
