// The standard blend toward a target that is the same all over a dab. Most painting is this, so it has loops of its
// own, written for the compiler to do many bytes at a time. The result is that of DabTexel::Blend.
#pragma once

#include <array>
#include <cstdint>

#include "paint/dab_texel.h"

class FlatBlend {
public:
    explicit FlatBlend(const Targets& targets);

    // The run's strength is at most 256.
    void operator()(TexelRun run) const;

private:
    Targets targets_;
    std::array<std::uint8_t, 3 * TexelRun::kMaxCount> colourRow_;  // the colour target, texel after texel
};
