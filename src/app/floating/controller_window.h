// The settings of the 3D controller. Every change takes effect at once.
#pragma once

#include "app/floating/floating_window.h"

class QCheckBox;

class CSpaceControllerDialog : public FloatingWindow {
    Q_OBJECT

public:
    explicit CSpaceControllerDialog(CVelmarisView& view);

    // Makes the check box follow the preferences.
    void ShowSingleAxis();

private:
    QCheckBox* singleAxis_;
};

// What the controller's own buttons can do. ID_CONTROLLER_PREFS shows and hides the window.
void MinimiseOrRestoreControllerWindow(CVelmarisView& view);
void ToggleControllerSingleAxis(CVelmarisView& view);
