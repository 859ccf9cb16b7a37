/*
 * Passes input on only if the controller's driver is recent enough; with an old one the input is
 * dropped and the user is warned instead. It also keeps g_Scene.controllerPrefs.devicePresent up
 * to date.
 */
#include "app/devices/controller_input.h"

#include "app/busy.h"
#include "app/views/main_view.h"
#include "platform/prompts.h"

// The callbacks hold this, so the object must stay where it was made.
ControllerInput::ControllerInput(CVelmarisView& view)
    : view_(view),
      controller_({.motion = std::bind_front(&ControllerInput::OnControllerMotion, this),
                   .press = std::bind_front(&ControllerInput::OnControllerButton, this),
                   .lost = [] { g_Scene.controllerPrefs.devicePresent = false; }}) {
    // Assigns a whole new value, so the other controller preferences go back to their defaults.
    g_Scene.controllerPrefs = {.devicePresent = controller_.IsOpen()};
}

void ControllerInput::OnControllerMotion(const SpaceController::Motion& motion) {
    if (controller_.HasOldDriver()) return OnOldDriverMessage(motion == SpaceController::Motion{});
    view_.ApplyControllerMotion(motion);
}

void ControllerInput::OnControllerButton(int button) {
    // A button press never counts as rest, so it cannot bring the warning back by itself.
    if (controller_.HasOldDriver()) return OnOldDriverMessage(false);
    view_.DoControllerButton(button);
}

// Warns once each time that the controller is taken in hand.
void ControllerInput::OnOldDriverMessage(bool atRest) {
    if (atRest) {
        oldDriverWarned_ = false;
    } else if (!oldDriverWarned_ && !IsBusy()) {
        // Set before the message opens, so that motion arriving meanwhile does not raise a second
        // one.
        oldDriverWarned_ = true;
        TellUser(
            "Velmaris has detected what appear to be old Space Controller drivers. To use a Space Controller with "
            "this package please download the latest drivers (7.2 minimum) from your distribution's spacenavd "
            "package.");
    }
}
