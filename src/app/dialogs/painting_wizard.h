// The Painting Wizard: hints that pop up as commands are used, for as long as it is switched on.
#pragma once

#include "app/dialogs/dialog.h"

// Named after the occasion.
enum class WizardTip {
    LockPositionTools,
    BrushWithoutScene,
    BrushTool,
    RecentFiles,
    Rotate,
    ZoomExtents,
    PressOnUntexturedView,
    ZoomDynamic,
    ZoomWindow,
    Pan,
    RenderLevel,
    PressWithoutScene,
    PressWithoutTool,
    EditBrush,
    IgnoreWarning,
    EraserTool,
    LayersWindow,
    LineTool,
    MapPaths,
    Print
};

class CPaintingWizardDialog : public Dialog {
public:
    explicit CPaintingWizardDialog(WizardTip tip);
};
