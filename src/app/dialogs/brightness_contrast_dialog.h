// Two sliders for a layer's brightness and contrast, beside a preview that follows them.
#pragma once

#include "app/dialogs/dialog.h"
#include "paint/brightness_contrast.h"

class QLabel;
class QSlider;

class CBrightnessContrastDialog : public Dialog {
public:
    CBrightnessContrastDialog(const CDIB& layerImage, const CDIB& layerAlpha, bool alphaChecks);

    BrightnessContrast Adjustment() const;

private:
    void ShowPreview();

    AdjustmentPreview preview_;
    QLabel* previewArea_;
    QSlider* brightnessSlider_;
    QSlider* contrastSlider_;
};
