/*
 * Swaps the contents of g_Scene in a fixed order: CloseScene, the caller's build, then
 * TakeUpScene. g_SceneLoaded is false from the start of closing until the new scene is taken up,
 * and stays so after a failure. SceneReplaced is sent in both outcomes, so that listeners also
 * learn of an empty scene.
 */
#include "app/scene_loading.h"

#include "app/busy.h"
#include "app/devices/tablet_context.h"
#include "app/main_frame.h"
#include "app/views/main_view.h"
#include "library/paint_state.h"
#include "paint/brush_mask.h"
#include "paint/selection.h"
#include "paint/undo.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "render/frame.h"
#include "render/navigation.h"
#include "render/view_setup.h"

namespace {

void EmptyScene() {
    FreeScene(g_Scene);
    ResetSceneView(g_Scene);
    g_Scene.cursorId = kArrowCursor;
    g_Scene.warningMessageId = kNoWarning;
    g_Scene.warningKind = WarningKind::None;
    // The scene's arrays and pictures are freed but held by the allocator: the next scene, and other programs, may
    // need them.
    ReturnFreedMemory();
}

void CloseScene(CVelmarisView& view) {
    g_SceneLoaded = false;
    // Sent before anything is freed, so that listeners can let go of the scene while it still
    // exists.
    emit view.SceneClosing();
    ForgetPaintingState();
    ForgetUndoRing();
    EmptyScene();
    view.Frame().Document().SetPath({});
    view.Frame().Document().SetModified(false);
    view.UpdateCursor();
    view.update();
    emit view.ToolChanged();
}

void TakeUpScene(CVelmarisView& view, SceneKind kind) {
    if (kind == SceneKind::Model) {
        ZoomExtents(g_Scene);
        g_Scene.bookmarks = DefaultBookmarks(g_Scene);
    } else {
        g_SkipSaveOnExit = true;
    }
    AllocateUndoRing();
    BuildBrushMask(g_PaintState.currentBrush());
    g_PaintState.currentTool = ToolId::None;
    g_RenderLevel = g_StillRenderLevel;
    g_SceneLoaded = true;
    view.RedrawView();
}

}  // namespace

bool ReplaceScene(CVelmarisView& view, SceneKind kind, const QString& statusText, const std::function<bool()>& build) {
    const BusyScope busy;
    const WaitCursor wait;
    CloseScene(view);
    view.SetStatusText(statusText);
    view.IgnoreWarning();

    if (!build()) {
        // A failed build may have filled part of the scene, which must not be left behind.
        EmptyScene();
        emit view.SceneReplaced();
        view.SetStatusText("Ready");
        return false;
    }

    TakeUpScene(view, kind);
    // Waits until the scene is complete, because pages refill from it. The brush tool is selected
    // later still, as TakeUpScene resets the tool to none.
    emit view.SceneReplaced();
    view.SelectBrushTool();
    OpenTabletContext(view);
    return true;
}
