/*
 * Converts packed colours to hue, lightness and saturation and back, with whole numbers outside
 * and fractions of 1 inside. RgbToHls works from the highest and lowest component. HlsToRgb
 * recovers those two and lets Component place red, green and blue between them, a third of the
 * circle apart.
 */
#include "library/hls_colour.h"

#include <algorithm>

namespace {

constexpr float kPerLevel = 0.003921569F;  // 1 / 255

// The circle of hues has 256 steps, though RgbToHls measures its sixths as if it had 255.
constexpr int kHueCircle = 256;
constexpr float kMeasuredSixth = 42.5F;
constexpr float kSixth = 42.666668F;
constexpr float kThird = 85.333336F;
constexpr float kHalf = 128;
constexpr float kTwoThirds = 170.66667F;
constexpr float kPerSixth = 0.0234375F;

// Truncates, so 0.5 gives 127; the clamp catches rounding errors beyond either end.
int Level(float fraction) {
    return std::clamp(static_cast<int>(fraction * 255), 0, 255);
}

// Round the circle a component rises from `low` to `high`, stays there, falls and stays low.
float Component(float hue, float low, float high) {
    // Adding or taking a third can leave the circle: 200 + 85.3 becomes 29.3. A hue of 255.3 turns
    // negative here, and the next line restores it.
    if (hue > 255) hue -= kHueCircle;
    if (hue < 0) hue += kHueCircle;
    if (hue < kSixth) return low + (high - low) * hue * kPerSixth;
    if (hue < kHalf) return high;
    if (hue < kTwoThirds) return low + (high - low) * (kTwoThirds - hue) * kPerSixth;
    return low;
}

}  // namespace

HlsColour RgbToHls(PaintColour colour) {
    const float red = static_cast<float>(RedOf(colour)) * kPerLevel;
    const float green = static_cast<float>(GreenOf(colour)) * kPerLevel;
    const float blue = static_cast<float>(BlueOf(colour)) * kPerLevel;
    const auto [low, high] = std::minmax({red, green, blue});

    HlsColour result{.lightness = Level((low + high) / 2)};
    // A grey has no spread to divide by. Its saturation of 0 sends HlsToRgb straight to MakeGrey.
    if (low == high) return result;

    const float spread = high - low;
    result.saturation = Level(spread / (result.lightness >= 128 ? 2 - high - low : high + low));

    // This is the case where blue is highest. Pure blue gives 4, hence a hue of 170; pure green
    // gives 2, hence 85.
    float sixths = (red - green) / spread + 4;
    if (red == high) {
        sixths = (green - blue) / spread;
    } else if (green == high) {
        sixths = (blue - red) / spread + 2;
    }
    result.hue = static_cast<int>(sixths * kMeasuredSixth);
    // Red with more blue than green comes out negative: for 255, 0, 255 it is -42, stored as 214.
    if (result.hue < 0) result.hue += kHueCircle;
    return result;
}

PaintColour HlsToRgb(const HlsColour& colour) {
    if (colour.saturation == 0) return MakeGrey(colour.lightness);

    const float saturation = static_cast<float>(colour.saturation) * kPerLevel;
    const float lightness = static_cast<float>(colour.lightness) * kPerLevel;
    const float high = lightness > 0.5F ? saturation + lightness * (1 - saturation) : lightness * (1 + saturation);
    // The two lie equally far from the lightness: 0.4 with a saturation of 0.5 gives 0.6 and 0.2.
    const float low = 2 * lightness - high;
    const auto component = [&](float turn) {
        return Level(Component(static_cast<float>(colour.hue) + turn, low, high));
    };
    return MakeColour(component(kThird), component(0), component(-kThird));
}
