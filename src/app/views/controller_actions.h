// What the buttons of the 3D controller do.
#pragma once

#include "scene/controller_prefs.h"

class CVelmarisView;

void DoControllerAction(CVelmarisView& view, ControllerAction action);
