/*
 * Converts known colours to hue, lightness and saturation and back, with all three on a scale of 0
 * to 255 and fractions cut off.
 */
#include "library/hls_colour.h"

#include <gtest/gtest.h>

#include <utility>

TEST(HlsColourTest, MeasuresHueLightnessAndSaturation) {
    // For 201, 100, 50 the lightness is (201 + 50) / 2 = 125 and the saturation 151 x 255 / 251 =
    // 153. The 99 in the first case must not affect the result.
    const std::pair<PaintColour, HlsColour> cases[] = {
        {MakeColour(255, 0, 0, 99), {0, 127, 255}}, {MakeColour(255, 255, 0), {42, 127, 255}},
        {MakeColour(0, 255, 0), {85, 127, 255}},    {MakeColour(0, 255, 255), {127, 127, 255}},
        {MakeColour(0, 0, 255), {170, 127, 255}},   {MakeColour(255, 0, 255), {214, 127, 255}},
        {MakeColour(201, 100, 50), {14, 125, 153}}, {MakeColour(101, 150, 230), {153, 165, 183}},
    };
    for (const auto& [colour, expected] : cases) EXPECT_EQ(RgbToHls(colour), expected) << std::hex << colour;
}

TEST(HlsColourTest, MixesAColourInEveryPartOfTheCircle) {
    // Full red comes back as 254, because its lightness of 127.5 was cut to 127.
    const std::pair<HlsColour, PaintColour> cases[] = {
        {{0, 127, 255}, MakeColour(254, 0, 0)},
        {{20, 100, 200}, MakeColour(178, 95, 21)},
        {{150, 200, 100}, MakeColour(178, 199, 221)},
        {{250, 100, 200}, MakeColour(178, 21, 43)},
    };
    for (const auto& [hls, expected] : cases) EXPECT_EQ(HlsToRgb(hls), expected) << "hue " << hls.hue;
}

TEST(HlsColourTest, EveryGreyComesBackExactly) {
    for (int level = 0; level <= 255; ++level) {
        EXPECT_EQ(RgbToHls(MakeGrey(level)), (HlsColour{0, level, 0}));
        // At saturation 0 the hue of 200 must have no effect.
        EXPECT_EQ(HlsToRgb({200, level, 0}), MakeGrey(level));
    }
}
