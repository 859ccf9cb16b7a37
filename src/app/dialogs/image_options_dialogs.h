// What a 2D view asks before it opens or saves an image file. Only a layer above the base layer has a choice of what
// becomes of its alpha plane.
#pragma once

#include "app/dialogs/dialog.h"
#include "formats/layer_image_files.h"

class QCheckBox;
class RadioGroup;

class CLoadImageOptionsDialog : public Dialog {
public:
    CLoadImageOptionsDialog(LoadChoice loadChoice, bool aboveBase);

    LoadChoice Choice() const;

private:
    RadioGroup* choices_;
};

class CSaveImageOptionsDialog : public Dialog {
public:
    CSaveImageOptionsDialog(SaveOptions options, bool aboveBase);

    SaveOptions Options() const;

private:
    RadioGroup* choices_;
    QCheckBox* exportMesh_;
};
