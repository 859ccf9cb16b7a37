// The colours that the user paints with.
#pragma once

#include <array>
#include <cstdint>

#include <QRgb>

// Red in the low byte, then green and blue; the strength in the top byte.
using PaintColour = std::uint32_t;

constexpr int RedOf(PaintColour colour) {
    return static_cast<int>(colour & 0xFF);
}

constexpr int GreenOf(PaintColour colour) {
    return static_cast<int>((colour >> 8) & 0xFF);
}

constexpr int BlueOf(PaintColour colour) {
    return static_cast<int>((colour >> 16) & 0xFF);
}

constexpr int StrengthOf(PaintColour colour) {
    return static_cast<int>(colour >> 24);
}

constexpr int GreyOf(PaintColour colour) {
    return (RedOf(colour) + GreenOf(colour) + BlueOf(colour)) / 3;
}

constexpr QRgb RgbOf(PaintColour colour) {
    return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// Each part is 0 to 255.
constexpr PaintColour MakeColour(int red, int green, int blue, int strength = 0) {
    return static_cast<PaintColour>(red | green << 8 | blue << 16) | static_cast<PaintColour>(strength) << 24;
}

constexpr PaintColour MakeGrey(int level) {
    return MakeColour(level, level, level);
}

constexpr PaintColour WithStrength(PaintColour colour, int strength) {
    return MakeColour(RedOf(colour), GreenOf(colour), BlueOf(colour), strength);
}

// In the order of a texel's bytes.
constexpr std::array<int, 3> TexelBytesOf(PaintColour colour) {
    return {BlueOf(colour), GreenOf(colour), RedOf(colour)};
}
