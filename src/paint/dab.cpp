/*
 * Sends every kind of dab through MakeAndShow, which prepares the material, runs the given routine
 * with the brush mask and shows the rectangle that changed.
 */
#include "paint/dab.h"

#include "paint/brush_mask.h"
#include "paint/types/dab_routines.h"
#include "platform/prompts.h"
#include "render/refresh.h"

namespace {

bool MakeAndShow(DabRoutine routine, const Dab& dab) {
    // Painting that the view could not show as it goes is not begun.
    if (!PrepareTexelChange(dab.material)) {
        ReportOutOfMemory();
        return false;
    }
    const std::optional<QRect> changed = RunDab(routine, dab, BrushMaskAtCurrentSize());
    // An empty rectangle means that there is nothing to show, but the stroke may go on; only a
    // missing one counts as a refusal.
    if (changed && !changed->isEmpty()) ShowTexelChange(dab.material, *changed);
    return changed.has_value();
}

}  // namespace

bool ApplyDab(const Dab& dab) {
    return MakeAndShow(DabRoutineOf(g_PaintState.currentPaint().SpecialPaintNo), dab);
}

bool DabErase(const Dab& dab) {
    return MakeAndShow(EraseTexels, dab);
}

bool DabClone(const Dab& dab) {
    return MakeAndShow(CloneTexels, dab);
}

bool DabTextureDecal(const Dab& dab) {
    return MakeAndShow(PlaceDecal, dab);
}
