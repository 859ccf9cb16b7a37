/*
 * Puts the program's global records back to their start-up values one after another, so that tests
 * sharing a process don't see what earlier ones left.
 */
#include "support/program_state.h"

#include "app/help/tips_file.h"
#include "app/warnings.h"
#include "formats/save_maps.h"
#include "library/paint_state.h"
#include "paint/brush_mask.h"
#include "paint/clone_source.h"
#include "paint/noise_field.h"
#include "paint/selection.h"
#include "paint/types/moving_paint.h"
#include "paint/undo.h"
#include "platform/random.h"
#include "platform/tablet.h"
#include "platform/user_folders.h"
#include "render/frame.h"
#include "render/last_frame.h"
#include "render/projection.h"
#include "scene/preferences.h"
#include "scene/scene.h"

void ResetProgramState() {
    // From one fixed state, the random numbers that a test draws don't depend on the tests run
    // before it.
    g_RandomState = kInitialRandomState;
    g_Scene = {};
    g_SceneLoaded = false;
    g_SkipSaveOnExit = false;
    SetPreferenceDefaults();
    // Follows SetPreferenceDefaults, so that a level set there is the one copied.
    g_RenderLevel = g_StillRenderLevel;
    g_ViewTransform = {};
    g_FrameBounds = {};
    g_LastFrame.Forget();
    ResetPaintState();
    g_CloneSource = {};
    ForgetPaintingState();
    g_PenSeen = false;
    g_CloneOffsetX = g_CloneOffsetY = 0;
    g_BrushSizeIndex = 1;
    g_BrushMask = {};
    g_NoiseSeed = 0;
    g_MovingPaint = {};
    ForgetUndoRing();
    g_LastMapsDir.clear();
    ForgetUserFolders();
    g_WarningText.clear();
    g_TipsPath = kTipsFileName;
}
