#include "app/floating/picker_images.h"

#include <algorithm>

namespace {

// Each step stands for two levels.
constexpr int kSteps = 128;

template <class ColourAt>
QImage Draw(int width, int height, ColourAt colourAt) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, RgbOf(colourAt(x, y)));
    }
    return image;
}

// Combines the reds, the greens and the blues of two colours.
template <class Combine>
PaintColour ByComponent(PaintColour first, PaintColour second, Combine combine) {
    return MakeColour(combine(RedOf(first), RedOf(second)), combine(GreenOf(first), GreenOf(second)),
                      combine(BlueOf(first), BlueOf(second)));
}

}  // namespace

QImage RampImage(PaintColour from, PaintColour to) {
    return Draw(kSteps, 1, [=](int x, int) {
        return ByComponent(from, to, [x](int start, int end) { return start + (end - start) * (2 * x + 1) / 255; });
    });
}

QImage HueSaturationImage() {
    return Draw(kSteps, kSteps,
                [](int x, int y) { return HlsToRgb({.hue = 2 * x + 1, .lightness = 128, .saturation = 255 - 2 * y}); });
}

QImage LightnessImage(const HlsColour& colour) {
    return Draw(1, kSteps, [&](int, int y) { return HlsToRgb({colour.hue, 255 - 2 * y, colour.saturation}); });
}

QImage StrengthImage(PaintColour colour) {
    constexpr int kCheckRows = 4;
    constexpr int kCheckWidth = 8;
    constexpr int kFirstShare = 4;  // of kSteps
    return Draw(kSteps, kCheckRows, [=](int x, int y) {
        const int grey = (x / kCheckWidth + y) % 2 ? 128 : 255;
        return ByComponent(MakeGrey(grey), colour, [x](int under, int over) {
            return std::clamp(under + ((x + kFirstShare) * (over - under) >> 7), 0, 255);
        });
    });
}
