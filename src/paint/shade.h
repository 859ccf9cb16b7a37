// A texel's value in the form that the paint types work on, and the arithmetic that they share. Every shift is
// arithmetic, so a value that moves downward moves by at least one step.
#pragma once

#include <array>
#include <cstdint>

#include <QPoint>

#include "platform/random.h"
#include "scene/dib.h"
#include "scene/map_type.h"

// Blue, green and red, each 0 to 255. A grey map's value is the same three times, so one rule serves every map.
using Shade = std::array<int, 3>;

// What a dab moves each map toward.
using Targets = PerMap<Shade>;

constexpr Shade GreyShade(int level) {
    return {level, level, level};
}

constexpr int Brightness(const Shade& shade) {
    return (shade[0] + shade[1] + shade[2]) / 3;
}

// Applies `function` to the blue bytes of the shades, then to the green ones, then to the red ones.
template <class Function, class... Shades>
constexpr Shade EachByte(Function function, const Shades&... shades) {
    return {function(shades[0]...), function(shades[1]...), function(shades[2]...)};
}

// The blend of every dab. `coverage` runs from 0 (stay) to 65536 (arrive).
constexpr int Toward(int value, int target, int coverage) {
    return value + (((target - value) * coverage) >> 16);
}

constexpr Shade Toward(const Shade& value, const Shade& target, int coverage) {
    return EachByte([coverage](int from, int to) { return Toward(from, to, coverage); }, value, target);
}

// `weight` is that of `first`, 0 to 255.
constexpr int BlendByte(int first, int second, int weight) {
    return second - (((second - first) * (weight + 1)) >> 8);
}

// `amount` is 0 to 255.
constexpr int Lightened(int value, int amount) {
    return value + (((256 - value) * amount) >> 8);
}

constexpr int Darkened(int value, int amount) {
    return value - ((value * amount) >> 8);
}

constexpr Shade LightenedOrDarkened(const Shade& shade, bool lighten, int amount) {
    return EachByte([=](int value) { return lighten ? Lightened(value, amount) : Darkened(value, amount); }, shade);
}

// True for lighter, false for darker.
inline bool DrawDirection() {
    return NextRandom() % 2 != 0;
}

// Draws a direction, and then an amount up to `maxAmount`.
inline Shade Jittered(const Shade& shade, int maxAmount) {
    const bool lighten = DrawDirection();
    return LightenedOrDarkened(shade, lighten, NextRandom() % (maxAmount + 1));
}

// A paint's dirtiness. Clean paint draws no random numbers.
struct Dirt {
    int level = 0;  // 0 to 255

    Shade operator()(const Shade& shade) const { return level > 0 ? Jittered(shade, level) : shade; }
};

// Reads an image of either depth, with its address and stride fetched once.
class PlaneReader {
public:
    PlaneReader() = default;
    explicit PlaneReader(const CDIB& image)
        : bits_(image.bits()), stride_(image.Stride()), texelSize_(image.BytesPerTexel()) {}

    int ByteAt(QPoint texel) const { return *Address(texel); }
    Shade ShadeAt(QPoint texel) const {
        const std::uint8_t* bytes = Address(texel);
        return {bytes[0], bytes[texelSize_ / 2], bytes[texelSize_ - 1]};
    }

private:
    const std::uint8_t* Address(QPoint texel) const { return bits_ + texel.y() * stride_ + texel.x() * texelSize_; }

    const std::uint8_t* bits_ = nullptr;
    int stride_ = 0;
    int texelSize_ = 0;
};
