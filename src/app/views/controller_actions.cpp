/*
 * Carries out the action assigned to a 3D controller button, either by sending the matching
 * command through the view's command table or by calling the scene and window functions directly.
 */
#include "app/views/controller_actions.h"

#include "app/command_ids.h"
#include "app/command_table.h"
#include "app/floating/controller_window.h"
#include "app/views/main_view.h"
#include "render/navigation.h"

namespace {

// The settings window must not take the keys away from the view.
void TakeFocus(CVelmarisView& view) {
    view.activateWindow();
    view.setFocus();
}

}  // namespace

void DoControllerAction(CVelmarisView& view, ControllerAction action) {
    switch (action) {
    case ControllerAction::LightToFront: view.Commands().Send(ID_LIGHT_TO_FRONT); break;
    case ControllerAction::ZoomExtents: view.Commands().Send(ID_ZOOM_EXTENTS); break;
    case ControllerAction::ResetToFront:
        ResetToFront(g_Scene);
        // No command is sent for this reset, so the new frame has to be requested here.
        view.RedrawView();
        break;
    case ControllerAction::ToggleSingleAxis: ToggleControllerSingleAxis(view); break;
    case ControllerAction::MinMaximizeThis:
        MinimiseOrRestoreControllerWindow(view);
        // Comes last, since the call before it may have activated the other window.
        TakeFocus(view);
        break;
    case ControllerAction::ToggleThisWindow:
        view.Commands().Send(ID_CONTROLLER_PREFS);
        TakeFocus(view);
        break;
    }
}
