/*
 * Keeps the one selection rectangle, from the press through each stretch until it is erased. Its
 * corners are held both as surface points and as map positions, and the two forms are always
 * written together.
 */
#include "paint/selection.h"

#include "library/paint_state.h"
#include "paint/clone_source.h"
#include "paint/floater.h"
#include "paint/floater_preview.h"
#include "paint/stroke_surface.h"
#include "scene/scene.h"

QRect SelectionRecord::Texels() const {
    // The span takes the corners in either order, so a drag may go in any direction.
    const MaterialRecord& maps = g_Scene.materials[material];
    return QRect::span(TexelAt(press, maps), TexelAt(corner, maps));
}

void StartSelectionRect(const StrokeSurface& surface, QPoint point, const SurfaceHit& hit) {
    g_Selection.surface = &surface;
    g_Selection.material = hit.material;
    g_Selection.pressPoint = g_Selection.cornerPoint = point;
    g_Selection.press = g_Selection.corner = hit.position;
}

void StretchSelectionRect(QPoint point, const SurfaceHit& hit) {
    // Texels measures both corners on one material, so a corner on another would give a
    // meaningless rectangle.
    if (hit.material != g_Selection.material) return;
    g_Selection.cornerPoint = point;
    g_Selection.corner = hit.position;
}

void EraseSelectionRect() {
    // The null surface alone hides the rectangle; its corners and material stay as they were.
    g_Selection.surface = nullptr;
}

void AdaptSelectionToTool() {
    if (g_PaintState.currentTool != ToolId::Selection) {
        EraseSelectionRect();
        HideFloater();
    } else if (!g_Floater.shown) {
        g_Selection.rectangleMode = g_Floater.state != FloaterState::Text;
    }
}

void ForgetPaintingState() {
    g_Floater = {};
    ResetFloaterTransform();
    g_Selection = {};
    g_CloneSource = {.mapFlags = g_CloneSource.mapFlags};
}
