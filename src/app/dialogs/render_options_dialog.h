// Chooses how the 3D view is drawn while it moves and while it is still.
#pragma once

#include "app/dialogs/dialog.h"
#include "scene/preferences.h"

class QCheckBox;
class QSpinBox;
class RadioGroup;

struct RenderOptions {
    RenderLevel moveLevel;
    RenderLevel stillLevel;
    bool twoSided;
    bool lightBothSides;
    int acceleration;  // the wire frame draws every n-th face
};

class CRenderOptionsDialog : public Dialog {
public:
    explicit CRenderOptionsDialog(const RenderOptions& options);

    RenderOptions Options() const;

private:
    QLayout* LevelGrid();

    RenderOptions old_;
    RadioGroup* moveLevel_;
    RadioGroup* stillLevel_;
    QCheckBox* twoSided_;
    QCheckBox* lightBothSides_;
    QSpinBox* acceleration_;
};
