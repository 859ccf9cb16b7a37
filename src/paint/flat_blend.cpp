#include "paint/flat_blend.h"

#include <algorithm>
#include <cstring>

namespace {

// Stands for the coverage of a transparent texel, which takes the target outright. No real coverage is that high.
constexpr std::uint16_t kOutright = 0xFFFF;

// Toward, in 16 unsigned bits. A negative difference reads as 65536 too much, which adds the coverage to the step.
std::uint8_t Blended(std::uint8_t value, std::uint8_t target, std::uint16_t coverage) {
    const auto difference = static_cast<std::uint16_t>(target - value);
    const auto step = static_cast<std::uint16_t>((std::uint32_t{difference} * coverage) >> 16);
    const std::uint16_t excess = target < value ? coverage : 0;
    return coverage == kOutright ? target : static_cast<std::uint8_t>(value + step - excess);
}

}  // namespace

FlatBlend::FlatBlend(const Targets& targets) : targets_(targets) {
    for (std::size_t i = 0; i < colourRow_.size(); i += 3) std::ranges::copy(targets[MapType::Colour], &colourRow_[i]);
}

void FlatBlend::operator()(const TexelRun run) const {
    const auto strength = static_cast<std::uint16_t>(run.strength);
    std::array<std::uint16_t, TexelRun::kMaxCount> coverages;
    for (int i = 0; i < run.count; ++i) {
        const std::uint8_t alpha = run.alphas[i];
        const auto coverage = static_cast<std::uint16_t>(strength * run.mask[i]);
        coverages[i] = alpha == 0 && coverage != 0 ? kOutright : coverage;
        run.alphas[i] = Blended(alpha, 255, coverage);
    }

    if (run.map != MapType::Colour) {
        const auto target = static_cast<std::uint8_t>(targets_[run.map][0]);
        for (int i = 0; i < run.count; ++i) run.values[i] = Blended(run.values[i], target, coverages[i]);
        return;
    }

    // A coverage for every byte. One store writes four copies, of which the next texel overwrites the last.
    std::array<std::uint16_t, 3 * TexelRun::kMaxCount + 1> tripled;
    for (int i = 0; i < run.count; ++i) {
        const std::uint64_t fourTimes = coverages[i] * 0x0001'0001'0001'0001U;
        std::memcpy(&tripled[3 * i], &fourTimes, sizeof fourTimes);
    }
    for (int i = 0; i < 3 * run.count; ++i) run.values[i] = Blended(run.values[i], colourRow_[i], tripled[i]);
}
