#include "paint/noise_field.h"

#include <algorithm>
#include <array>

#include "platform/random.h"

namespace {

struct Octave {
    float frequency;
    float weight;  // the reciprocal of the frequency, so that coarse features weigh most
};

constexpr std::array<Octave, 4> kOctaves = {
    {{0.0625F, 16.0F}, {0.135625F, 7.3732715F}, {0.29430625F, 3.3978212F}, {0.6386446F, 1.5658162F}}};

// 0 to 255: the four bytes of a hash folded into one.
std::uint32_t LatticeValue(std::uint32_t column, std::uint32_t row) {
    std::uint32_t hash = column * 0xB56DA3E9U - row * 0x5C170000U + g_NoiseSeed;
    hash ^= hash >> 16;
    return (hash ^ hash >> 8) & 0xFF;
}

// Bilinear between the lattice points; x and y are 24.8 fixed point.
std::uint32_t OctaveValue(std::uint32_t x, std::uint32_t y) {
    const auto inColumn = [y](std::uint32_t column) {
        return LatticeValue(column, y >> 8) * (256 - (y & 0xFF)) + LatticeValue(column, (y >> 8) + 1) * (y & 0xFF);
    };
    return (inColumn(x >> 8) * (256 - (x & 0xFF)) + inColumn((x >> 8) + 1) * (x & 0xFF)) >> 16;
}

}  // namespace

void RandomizeSeed() {
    g_NoiseSeed = NextRandom();
}

NoiseField::NoiseField(const PaintRecord& paint)
    : scale_((255 - std::clamp(paint.SpecialA, 0, 254)) * 4 + 10),
      offset_(13 * std::clamp(paint.SpecialB, 1, 255) - 2048) {}

int NoiseField::LevelAt(QPoint texel) const {
    const double x = texel.x() * scale_;
    const double y = texel.y() * scale_;
    int level = offset_;
    for (const Octave& octave : kOctaves) {
        const double value = OctaveValue(static_cast<std::uint32_t>(octave.frequency * x),
                                         static_cast<std::uint32_t>(octave.frequency * y));
        level += static_cast<int>(value * octave.weight);
    }
    return std::clamp(level, 0, kMaxLevel);
}
