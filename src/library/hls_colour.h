// Colours as hue, lightness and saturation, the way the colour picker offers them.
#pragma once

#include "library/paint_colour.h"

// Each part is 0 to 255. The hue runs from red over green and blue back to red.
struct HlsColour {
    int hue = 0;
    int lightness = 0;
    int saturation = 0;

    bool operator==(const HlsColour&) const = default;
};

// Both truncate, so a colour does not come back exactly as it went. The strength is ignored and comes back as 0.
HlsColour RgbToHls(PaintColour colour);
PaintColour HlsToRgb(const HlsColour& colour);
