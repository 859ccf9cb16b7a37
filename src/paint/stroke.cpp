/*
 * Runs one drag of a tool: each pointer position becomes a hit on the surface, and UseTool passes
 * it to the method of the tool. The line tool goes another way, keeping only its fixed end and
 * painting at the release. The painting tools share the anchor, the grid and the dab index, which
 * the first dab sets up together. Once a dab is refused or a fill is handled, ended_ makes further
 * moves do nothing.
 */
#include "paint/stroke.h"

#include <algorithm>
#include <utility>

#include <QScopedValueRollback>

#include "paint/clone_source.h"
#include "paint/colour_sampling.h"
#include "paint/fill.h"
#include "paint/floater.h"
#include "paint/floater_preview.h"
#include "paint/noise_field.h"
#include "paint/outline.h"
#include "paint/selection.h"
#include "platform/prompts.h"
#include "render/refresh.h"
#include "scene/scene.h"

namespace {

// Asked anew for each sample, so the pen's eraser end overrides the chosen tool only while that
// end is in use.
ToolId ToolFor(const PointerSample& sample) {
    const bool eraserEnd = g_Scene.tabletActive && sample.packet && sample.packet->cursor == TabletPacket::kEraserEnd;
    return eraserEnd ? ToolId::StylusEraser : g_PaintState.currentTool;
}

// Full pressure keeps the strength, rounded down to an even number. The mouse paints at full strength.
PaintColour ForegroundUnderPressure(const std::optional<TabletPacket>& packet) {
    const PaintColour colour = g_PaintState.foreground;
    if (!packet || !g_Scene.tabletActive || !g_Scene.pressureEnabled) return colour;
    // Dividing before doubling makes the result even: a strength of 101 at full pressure gives 50,
    // and then 100.
    return WithStrength(colour, 2 * (packet->normalPressure * StrengthOf(colour) / (2 * kFullPressure)));
}

StrokeOutcome Sample(void (*pick)(TexturePosition, int), const SurfaceHit& hit) {
    pick(hit.position, hit.material);
    return {.coloursChanged = true};
}

bool IsContinuous(const BrushRecord& brush) {
    return brush.DabSpacing == DabSpacingMode::Continuous;
}

}  // namespace

StrokeOutcome Stroke::Press(const PointerSample& sample) {
    if (ToolFor(sample) == ToolId::Line) {
        // No hit is needed, so a line may start beside the surface. From here on a set fixedEnd_,
        // not the current tool, marks the drag as a line.
        fixedEnd_ = sample.point;
        return {};
    }
    const std::optional<SurfaceHit> hit = surface_.HitAt(sample.point);
    return hit ? UseTool({sample, *hit, Phase::Press}) : StrokeOutcome();
}

StrokeOutcome Stroke::Move(const PointerSample& sample) {
    if (ended_) return {};
    if (fixedEnd_) {
        rubberBand_ = OutlineCorners(*fixedEnd_, sample.point);
        return {};
    }
    const std::optional<SurfaceHit> hit = touched_ ? surface_.DragHitAt(sample.point) : surface_.HitAt(sample.point);
    // The phase is read before UseTool sets touched_, so exactly the first hit after a missed
    // press counts as FirstHitOfDrag.
    return hit ? UseTool({sample, *hit, touched_ ? Phase::Drag : Phase::FirstHitOfDrag}) : StrokeOutcome();
}

void Stroke::Release(QPoint point) {
    rubberBand_.clear();
    // The corners are worked out from the release point, since the rubber band shows only the last
    // move and is empty if there was none.
    if (fixedEnd_) PaintOutline(surface_, OutlineCorners(*fixedEnd_, point));
}

StrokeOutcome Stroke::UseTool(const Step& step) {
    touched_ = true;
    switch (ToolFor(step)) {
    case ToolId::Brush: return UseBrush(step);
    case ToolId::Fill: return UseFill(step);
    case ToolId::TexturePaint: return UseTexturePaint(step);
    case ToolId::Selection: return UseSelection(step);
    case ToolId::Sampler: return Sample(step.control ? PickBackground : PickForeground, step.hit);
    case ToolId::Eraser:
    case ToolId::StylusEraser: return UseEraser(step);
    default: return {};
    }
}

StrokeOutcome Stroke::UseBrush(const Step& step) {
    if (step.IsFirst() && step.shift) RandomizeSeed();
    StrokeOutcome outcome = step.control ? Sample(PickForeground, step.hit) : StrokeOutcome();
    outcome.materialToCheck = MaterialToCheck(step);
    // Sampling leaves anchor_ alone, so if control is let go before any dab was laid, the next hit
    // lays the first one.
    if (step.control) return outcome;

    // The full colour returns when this step is over; otherwise the pressure of each sample would
    // weaken the strength left by the one before.
    const QScopedValueRollback pressure(g_PaintState.foreground, ForegroundUnderPressure(step.packet));
    const BrushRecord& brush = g_PaintState.currentBrush();
    if (!anchor_) {
        PaintFirstDab(ApplyDab, step.hit);
    } else if (brush.DabSpacing == DabSpacingMode::Auto || brush.DabSpacing == DabSpacingMode::Manual) {
        PaintOnGrid(step.hit);
    } else {
        ++dabIndex_;
        PaintUpTo(ApplyDab, step.hit, IsContinuous(brush) && !g_PaintState.currentPaint().BitmapPaint);
    }
    return outcome;
}

StrokeOutcome Stroke::UseFill(const Step& step) {
    // Set before the phase is checked, so a drag that reaches the surface only later fills nothing
    // and is over as well.
    ended_ = true;
    if (step.phase != Phase::Press) return {};
    const WaitCursor waiting;
    FillTool(g_PaintState.fillMode, g_PaintState.background, step.hit.position, step.hit.material);
    return {.materialToCheck = MaterialToCheck(step)};
}

StrokeOutcome Stroke::UseTexturePaint(const Step& step) {
    const bool cloning = !g_PaintState.textureMode;
    // While armed, every hit moves the source and paints nothing. With control only the press
    // does, and the next move can lay the first dab.
    if (cloning && (g_PaintState.setSourceArmed || (step.phase == Phase::Press && step.control))) {
        const QPoint texel = TexelAt(step.hit.position, g_Scene.materials[step.hit.material]);
        g_CloneSource.Set(step.hit.material, texel.x(), texel.y());
        return {};
    }

    const DabFunction paint = cloning ? DabClone : DabTextureDecal;
    if (!anchor_) {
        PaintFirstDab(paint, step.hit);
    } else {
        // Every move counts as the second dab, so the brush's number of dabs does not cut the stroke short.
        dabIndex_ = 2;
        PaintUpTo(paint, step.hit, IsContinuous(g_PaintState.currentBrush()));
    }
    return {.materialToCheck = cloning ? std::nullopt : MaterialToCheck(step)};
}

StrokeOutcome Stroke::UseEraser(const Step& step) {
    if (step.control) {
        StrokeOutcome outcome = Sample(PickBackground, step.hit);
        // The eraser's press leaves the colour picker to catch up at the next change.
        outcome.pickerFollows = step.phase != Phase::Press || ToolFor(step) != ToolId::Eraser;
        return outcome;
    }

    // The pen's eraser end works with any tool, so also under the selection tool's floater.
    const RefreshHold hold;
    const FloaterSetAside aside;
    const QScopedValueRollback pressure(g_PaintState.foreground);
    if (ToolFor(step) == ToolId::StylusEraser) g_PaintState.foreground = ForegroundUnderPressure(step.packet);
    if (!anchor_) {
        PaintFirstDab(DabErase, step.hit);
    } else {
        // The eraser neither interpolates nor keeps to the grid: each hit is one dab, and the
        // anchor only shows that the stroke has begun.
        anchor_ = step.hit;
        ++dabIndex_;
        // The pen's eraser end counts its dabs as a brush would.
        const bool limited = surface_.LimitsEraserDabs() || ToolFor(step) == ToolId::StylusEraser;
        ended_ = !DabErase({dabIndex_, step.hit.position, step.hit.material, limited});
    }
    return {};
}

StrokeOutcome Stroke::UseSelection(const Step& step) {
    const RefreshHold hold;
    const bool inRectangle = g_Selection.surface == &surface_ && surface_.AreaOf(g_Selection).contains(step.point);
    if (g_Selection.rectangleMode && step.phase == Phase::Press && inRectangle) {
        ended_ = !LiftFloater(g_Selection, step.control ? LiftMode::Copy : LiftMode::Cut);
        if (ended_) return {};
    }

    // The mode is read again after a lift, so the press that lifted a floater also places it if
    // the mode is now off.
    if (!g_Selection.rectangleMode) {
        PlaceFloater(step.hit.material, TexelAt(step.hit.position, g_Scene.materials[step.hit.material]));
        return {.selectionChanged = step.IsFirst(), .warningAnswered = g_Floater.shown && surface_.GivesWarnings()};
    }
    if (step.IsFirst()) {
        StartSelectionRect(surface_, step.point, step.hit);
    } else {
        StretchSelectionRect(step.point, step.hit);
    }
    return {.selectionChanged = true};
}

// Only the first hit of a drag names a material, so the user is warned at most once for each drag.
std::optional<int> Stroke::MaterialToCheck(const Step& step) const {
    return step.IsFirst() && surface_.GivesWarnings() ? std::optional(step.hit.material) : std::nullopt;
}

// Sets anchor_ and grid_ together. PaintOnGrid and PaintUpTo use them unchecked, so they may be
// called only once anchor_ is set.
void Stroke::PaintFirstDab(DabFunction paint, const SurfaceHit& hit) {
    anchor_ = hit;
    grid_.emplace(hit.place, g_PaintState.currentBrush());
    dabIndex_ = 1;
    PaintDab(paint, hit.position, hit.material);
}

void Stroke::PaintOnGrid(const SurfaceHit& hit) {
    const std::optional<QPoint> place = grid_->Enter(hit.place);
    // On a surface that counts idle moves the index grows even when no new grid place was entered
    // and no dab is laid.
    if (place || surface_.CountsIdleMoves()) ++dabIndex_;
    if (place) PaintDab(ApplyDab, surface_.PositionOf(*place, hit.material), hit.material);
}

void Stroke::PaintUpTo(DabFunction paint, const SurfaceHit& hit, bool interpolate) {
    // The anchor moves on first, so the next stretch starts at this hit even when only a single
    // dab is laid. Between two materials there is no common way to interpolate along.
    const SurfaceHit from = *std::exchange(anchor_, hit);
    if (!interpolate || from.material != hit.material) {
        PaintDab(paint, hit.position, hit.material);
        return;
    }

    BrushRecord& brush = g_PaintState.currentBrush();
    // A continuous stroke leaves its brush spaced at least 1, which its library saves: one of the write-backs that
    // docs/architecture.md lists.
    brush.XSpacing = std::max(brush.XSpacing, 1);
    const RefreshHold hold;
    const QPoint way = surface_.WayBetween(from.place, hit.place, hit.material);
    for (const QPoint place : InterpolatePlaces(from.place, way, brush)) {
        PaintDab(paint, surface_.PositionOf(place, hit.material), hit.material);
        if (ended_) return;
        ++dabIndex_;
    }
}

void Stroke::PaintDab(DabFunction paint, TexturePosition position, int material) {
    // A refusal by the dab function is what ends the stroke; PaintUpTo checks for it after each
    // dab, and Move before each step.
    ended_ = !paint({dabIndex_, position, material});
}
