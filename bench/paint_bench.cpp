// Painting: the texel work of a dab, one move of a stroke on the model, and a fill of the whole map.
#include "paint/brush_mask.h"
#include "paint/fill.h"
#include "paint/stroke.h"
#include "paint/types/dab_routines.h"
#include "paint/undo.h"
#include "scene/preferences.h"
#include "scene/scene.h"
#include "sphere_scene.h"
#include "workload.h"

namespace {

// The mask is built last, because it depends on the brush size set just before.
void LoadSphereToPaint(int segments) {
    LoadSphereScene(segments);
    AllocateUndoRing();
    g_BrushSizeIndex = kBrushSizeCount;
    BuildBrushMask(g_PaintState.currentBrush());
}

void Dabs(benchmark::State& state) {
    constexpr int kDabsInRow = 400;
    LoadSphereToPaint(kSphereSegments);
    ChangeUndoPreferences(false, g_UndoBufferSize);
    TimeEach(state, 9 * kDabsInRow, [](int run) {
        // Nine rows of 400 dabs, 4 texels apart along a row and 180 between rows: run 401 lands on
        // texel (204, 380).
        const QPoint texel(200 + 4 * (run % kDabsInRow), 200 + 180 * (run / kDabsInRow));
        const TexturePosition position = {FractionOfTexel(texel.x(), kSphereMapSide),
                                          FractionOfTexel(texel.y(), kSphereMapSide)};
        RunDab(DabRoutineOf(g_PaintState.currentPaint().SpecialPaintNo), {run + 1, position, kSphereMaterial},
               BrushMaskAtCurrentSize());
    });
}

// Returns the workload with its segment count captured, so that one body serves both the coarse
// and the fine sphere.
auto StrokeSteps(int segments) {
    return [=](benchmark::State& state) {
        LoadSphereToPaint(segments);
        g_PaintState.currentTool = ToolId::Brush;
        // Slantwise through the middle of the sphere, and well within its outline.
        constexpr int kSteps = 151;
        // Step 75 is the middle of the view. Step 0 lies 300 pixels left of it and 75 above, and
        // step 151, the last, 304 right and 76 below.
        const auto pointAt = [](int step) {
            return QPoint(g_Scene.viewWidth, g_Scene.viewHeight) / 2 + QPoint(4, 1) * (step - kSteps / 2);
        };
        const ModelSurface model;
        Stroke stroke(model);
        stroke.Press({pointAt(0)});
        TimeEach(state, kSteps, [&](int step) { stroke.Move({pointAt(step + 1)}); });
        // The press and the 151 moves must leave one dab each, 152 in all. Any other count means
        // that the time is not that of 151 painted moves, so the workload is reported as failed.
        if (stroke.LastDabIndex() != kSteps + 1) state.SkipWithError("the stroke missed the sphere");
    };
}

void Fills(benchmark::State& state) {
    LoadSphereToPaint(kSphereSegments);
    ChangeUndoPreferences(true, 32);
    TimeEach(state, 9, [](int) { FillTool(FillMode::All, g_PaintState.background, {}, kSphereMaterial); });
}

// The initialiser registers the workloads before main runs them. The chain goes on only while
// AddWorkload returns true.
const bool kAdded = AddWorkload("dab", Dabs) && AddWorkload("stroke_step", StrokeSteps(kSphereSegments)) &&
                    AddWorkload("stroke_step_1m", StrokeSteps(kFineSphereSegments)) && AddWorkload("fill", Fills);

}  // namespace
