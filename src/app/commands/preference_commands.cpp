/*
 * Adds the commands that change the user's preferences, mostly through dialogs. A dialog function
 * hands the current settings to a dialog, runs it, and stores the answers only if Run returns
 * true, so a dismissed dialog changes nothing. Some settings need a further step once stored:
 * render options a redraw, the pointer shape a cursor update.
 */
#include "app/command_table.h"
#include "app/commands/commands.h"
#include "app/dialogs/check_dialogs.h"
#include "app/dialogs/map_paths_dialog.h"
#include "app/dialogs/render_options_dialog.h"
#include "app/dialogs/undo_prefs_dialog.h"
#include "app/floating/controller_window.h"
#include "paint/undo.h"
#include "render/frame.h"

namespace {

void ChooseRenderLevels(CVelmarisView& view) {
    view.ShowWizardTip(WizardTip::RenderLevel);
    // The tests against 0 make real bools of the flags, since a number does not turn into a bool
    // by itself inside braces.
    CRenderOptionsDialog dialog({.moveLevel = g_MoveRenderLevel,
                                 .stillLevel = g_StillRenderLevel,
                                 .twoSided = g_ForceTwoSided != 0,
                                 .lightBothSides = g_DualLight != 0,
                                 .acceleration = g_Scene.wireAcceleration});
    if (!dialog.Run()) return;
    const RenderOptions options = dialog.Options();
    g_MoveRenderLevel = options.moveLevel;
    // g_RenderLevel takes the still level too, so it does not keep the value from before the
    // dialog; the move level leaves it alone.
    g_RenderLevel = g_StillRenderLevel = options.stillLevel;
    g_ForceTwoSided = options.twoSided;
    g_DualLight = options.lightBothSides;
    // The field is a single byte, so the value must stay within 0 to 255; 256 would be stored as
    // 0.
    g_Scene.wireAcceleration = static_cast<std::uint8_t>(options.acceleration);
    view.RedrawView();
}

void EditMapPaths(CVelmarisView& view) {
    view.ShowWizardTip(WizardTip::MapPaths);
    CMapPathsDialog dialog(MapPathsInUse());
    if (dialog.Run()) SetMapPaths(dialog.Paths());
}

void ChoosePointerShape(CVelmarisView& view) {
    CBrushOptionsDialog dialog(g_IconCursors);
    if (!dialog.Run()) return;
    g_IconCursors = dialog.IsChecked();
    // Comes after the flag is stored, so that the cursor can follow the new choice.
    view.UpdateCursor();
}

void ChoosePressureSensitivity() {
    CPressureDialog dialog(g_Scene.pressureEnabled);
    if (dialog.Run()) g_Scene.pressureEnabled = dialog.IsChecked();
}

void EditUndoPreferences() {
    CUndoPrefsDialog dialog(g_UseUndo, g_UndoBufferSize);
    // The switch and the size go over in one call, and the undo code makes the change; this
    // function does not write the two globals itself.
    if (dialog.Run()) ChangeUndoPreferences(dialog.UseUndo(), dialog.Megabytes());
}

}  // namespace

void AddPreferenceCommands(CVelmarisView& view) {
    // Pressure Sensitivity depends on an active tablet, and the controller settings on a present
    // device. ControllerInput clears devicePresent when the controller is lost, and the callback
    // then answers false.
    view.Commands().Add({
        {.id = ID_RENDER_LEVEL,
         .text = "&Render Level...",
         .prompt = "Set the rendering levels Velmaris uses for static and moving objects\nRendering Levels",
         .icon = "render-level",
         .handler = [&view] { ChooseRenderLevels(view); },
         .enabled = HasScene},
        {.id = ID_MAP_PATHS,
         .text = "&Map Paths...",
         .prompt = "Sets the folders in which texture maps are looked for\nMap Paths",
         .handler = [&view] { EditMapPaths(view); }},
        {.id = ID_POINTER_SHAPE,
         .text = "&Pointer Shape",
         .prompt = "Chooses between pictorial and precise cursors\nPointer Shape",
         .handler = [&view] { ChoosePointerShape(view); }},
        {.id = ID_PRESSURE_SENSITIVITY,
         .text = "Pressure &Sensitivity",
         .prompt = "Sets whether the pen's pressure changes the strength of the paint\nPressure Sensitivity",
         .handler = ChoosePressureSensitivity,
         .enabled = [] { return g_Scene.tabletActive; }},
        {.id = ID_CONTROLLER_PREFS,
         .text = "Space&Ware Prefs",
         .prompt = "Shows or hides the settings of the 3D controller\nController Settings",
         .handler = [&view] { GetFloatingWindow<CSpaceControllerDialog>(view).Toggle(); },
         .enabled = [] { return g_Scene.controllerPrefs.devicePresent; }},
        {.id = ID_UNDO_PREFS,
         .text = "&Undo Prefs",
         .prompt = "Switches undo on or off and sets the size of its buffer\nUndo Preferences",
         .handler = EditUndoPreferences},
    });
}
