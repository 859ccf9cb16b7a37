// The settings of the six-axis 3D controller. Every run starts from these defaults.
#pragma once

enum class ControllerAction {
    ToggleThisWindow,
    LightToFront,
    ZoomExtents,
    ResetToFront,
    ToggleSingleAxis,
    MinMaximizeThis
};

struct ControllerPrefs {
    static constexpr int kMinSensitivity = 1;
    static constexpr int kMaxSensitivity = 30;

    ControllerAction leftButtonAction = ControllerAction::MinMaximizeThis;  // every button but the first
    ControllerAction rightButtonAction = ControllerAction::LightToFront;    // button 1
    bool singleAxis = false;
    int sensitivity = 20;
    bool devicePresent = false;
};
