// Adjusting the brightness and contrast of a layer, and showing beforehand what that will do.
#pragma once

#include <QImage>

#include "scene/dib.h"

struct BrightnessContrast {
    static constexpr int kLimit = 127;  // of both, either way

    int brightness = 0;
    int contrast = 0;

    bool operator==(const BrightnessContrast&) const = default;
};

// Contrast moves the bytes of a colour texel all by as much as their mean, which keeps its hue.
void AdjustLayer(CDIB& image, BrightnessContrast adjustment);

// Keeps a small copy of a layer, so that trying a setting costs little however large the layer is.
class AdjustmentPreview {
public:
    AdjustmentPreview(const CDIB& image, const CDIB& alpha, QSize size, bool alphaChecks);

    // Upright, over black or a checkerboard.
    QImage Render(BrightnessContrast adjustment) const;

private:
    // Top row first.
    CDIB image_;
    CDIB alpha_;
    bool alphaChecks_;
};
