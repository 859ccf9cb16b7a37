// Hands the 3D controller's motion and buttons to the main view.
#pragma once

#include "platform/space_controller.h"

class CVelmarisView;

class ControllerInput {
public:
    explicit ControllerInput(CVelmarisView& view);

private:
    void OnControllerMotion(const SpaceController::Motion& motion);
    void OnControllerButton(int button);
    void OnOldDriverMessage(bool atRest);

    CVelmarisView& view_;
    SpaceController controller_;
    bool oldDriverWarned_ = false;
};
