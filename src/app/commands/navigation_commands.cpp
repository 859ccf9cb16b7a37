/*
 * Fills the view's command table with commands that turn, zoom and pan the scene, aim its light
 * and redraw it. The position tools move nothing themselves: their handlers switch
 * g_Scene.navigationMode, and their checked callbacks read the same field back, so at most one
 * mode is marked at a time. The arrow keys, Zoom Extents and Light To Front act as soon as they
 * are run and then ask for a redraw. The handlers keep a reference to the view, so it must outlive
 * the commands.
 */
#include "app/artwork.h"
#include "app/commands/commands.h"
#include "render/navigation.h"
#include "render/view_setup.h"
#include "scene/preferences.h"

namespace {

// The turn for one key press, in the units TurnView takes; the callers give it a sign for the
// direction.
constexpr int kArrowKeyTurn = 10;

// Switches the mode on or off, and says whether it is on now.
bool ToggleMode(NavigationMode mode) {
    // One field holds the mode, so a new mode replaces the old one without a separate step: with
    // Pan on, Rotate gives Rotate, and Rotate once more gives None.
    g_Scene.navigationMode = g_Scene.navigationMode == mode ? NavigationMode::None : mode;
    return g_Scene.navigationMode == mode;
}

// Sets enabled, checked and radioMark, replacing whatever the caller put there; the handler passes
// through untouched.
Command ForMode(NavigationMode mode, Command command) {
    command.enabled = HasScene;
    command.checked = [mode] { return g_Scene.navigationMode == mode; };
    command.radioMark = true;
    return command;
}

void AddPositionTools(CVelmarisView& view) {
    const auto tool = [&view](NavigationMode mode, WizardTip tip, CursorId cursor, Command command) {
        // The mode, tip and cursor are copied because the handler runs long after this call has
        // returned; only the view is held by reference.
        command.handler = [=, &view] {
            const bool on = ToggleMode(mode);
            if (on) view.ShowWizardTip(tip);
            // Pressing the active tool again brings back the arrow, while going straight from one
            // tool to another sets the new tool's cursor.
            g_Scene.cursorId = on ? cursor : kArrowCursor;
            view.UpdateCursor();
        };
        return ForMode(mode, command);
    };
    view.Commands().Add({
        tool(NavigationMode::Rotate, WizardTip::Rotate, kRotateCursor,
             {.id = ID_ROTATE,
              .text = "&Rotate\tR",
              .keys = {"R"},
              .prompt = "Rotates the scene.\t+Ctrl: Rotates on Z axis\nRotate (R)",
              .icon = "rotate"}),
        tool(NavigationMode::ZoomDynamic, WizardTip::ZoomDynamic, kZoomDynamicCursor,
             {.id = ID_ZOOM_DYNAMIC,
              .text = "&Zoom Dynamic\tZ",
              .keys = {"Z"},
              .prompt = "Zooms in or out of the scene\nZoom Dynamic (Z)",
              .icon = "zoom-dynamic"}),
        tool(NavigationMode::ZoomWindow, WizardTip::ZoomWindow, kZoomWindowCursor,
             {.id = ID_ZOOM_WINDOW,
              .text = "Zoom &Window\tW",
              .keys = {"W"},
              .prompt = "Scales a rectangular region to fit the Main View\nZoom Region (W)",
              .icon = "zoom-window"}),
        tool(NavigationMode::Pan, WizardTip::Pan, kPanCursor,
             {.id = ID_PAN,
              .text = "&Pan\tP",
              .keys = {"P"},
              .prompt = "Pans objects along the X and Y axes of the Main View\nPan (P)",
              .icon = "pan"}),
    });
}

void ZoomToExtents(CVelmarisView& view) {
    view.ShowWizardTip(WizardTip::ZoomExtents);
    ZoomExtents(g_Scene);
    view.RedrawView();
}

void ToggleToolLock(CVelmarisView& view) {
    g_ToolLock = !g_ToolLock;
    if (g_ToolLock) {
        view.ShowWizardTip(WizardTip::LockPositionTools);
    } else {
        // Unlocking leaves whatever mode is on, Move Lights included, not just the four position
        // tools.
        g_Scene.navigationMode = NavigationMode::None;
    }
}

void MoveLightToFront(CVelmarisView& view) {
    LightToFront(g_Scene);
    view.RedrawView();
}

void AddArrowKeys(CVelmarisView& view) {
    const auto turn = [&view](CommandId id, const char* key, int aboutX, int aboutY, int aboutZ) {
        const auto handler = [=, &view] {
            TurnView(g_Scene, aboutX, aboutY, aboutZ);
            view.RedrawViewSoon();
        };
        return Command{.id = id, .keys = {key}, .handler = handler, .enabled = HasScene};
    };
    // One angle is non-zero in each command: Left and Right turn about Y, Up and Down about X, and
    // Ctrl with Left or Right about Z. Opposite keys have opposite signs, so pressing one and then
    // the other asks for +10 and then -10.
    view.Commands().Add({
        turn(ID_TURN_LEFT, "Left", 0, kArrowKeyTurn, 0),
        turn(ID_TURN_RIGHT, "Right", 0, -kArrowKeyTurn, 0),
        turn(ID_TURN_UP, "Up", kArrowKeyTurn, 0, 0),
        turn(ID_TURN_DOWN, "Down", -kArrowKeyTurn, 0, 0),
        turn(ID_ROLL_LEFT, "Ctrl+Left", 0, 0, kArrowKeyTurn),
        turn(ID_ROLL_RIGHT, "Ctrl+Right", 0, 0, -kArrowKeyTurn),
    });
}

}  // namespace

void AddNavigationCommands(CVelmarisView& view) {
    AddPositionTools(view);
    AddArrowKeys(view);
    // Move Lights goes through ForMode as the position tools do, so switching it on switches them
    // off, and the other way round. The two locks are flags of their own and leave the mode alone
    // when switched on. Redraw has no enabled callback, so it is not tied to HasScene.
    view.Commands().Add({
        {.id = ID_ZOOM_EXTENTS,
         .text = "Zoom &Extents\talt+Z",
         .keys = {"Alt+Z"},
         .prompt = "Zooms all objects to fit inside the Main View\nZoom Extents (Alt+Z)",
         .icon = "zoom-extents",
         .handler = [&view] { ZoomToExtents(view); },
         .enabled = HasScene},
        {.id = ID_LOCK_POSITION_TOOLS,
         .text = "Lock Position Tools",
         .prompt = "Makes the Position Tools latch so they do not deselect themselves after use\nLock Position Tools",
         .icon = "lock-tools",
         .handler = [&view] { ToggleToolLock(view); },
         .enabled = HasScene,
         .checked = [] { return g_ToolLock != 0; },
         .radioMark = true},
        {.id = ID_LOCK_LIGHT,
         .text = "&Lock Light To Viewport",
         .prompt = "Locks the position of the spotlight relative to the scene\nLight Lock",
         .icon = "lock-light",
         .handler = [] { g_LockLight = !g_LockLight; },
         .enabled = HasScene,
         .checked = [] { return g_LockLight != 0; }},
        {.id = ID_LIGHT_TO_FRONT,
         .text = "Light To &Front",
         .prompt = "Moves the spotlight to aim directly at the current view\nLight To Front",
         .icon = "light-to-front",
         .handler = [&view] { MoveLightToFront(view); },
         .enabled = HasScene},
        ForMode(NavigationMode::MoveLights, {.id = ID_MOVE_LIGHTS,
                                             .text = "&Move Lights",
                                             .prompt = "Allows you to move the spotlight around the scene\nMove Lights",
                                             .icon = "move-lights",
                                             .handler = [] { ToggleMode(NavigationMode::MoveLights); }}),
        {.id = ID_REDRAW_SCREEN, .keys = {"F5"}, .handler = [&view] { view.RedrawView(); }},
    });
}
