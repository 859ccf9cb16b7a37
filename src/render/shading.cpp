#include "render/shading.h"

#include <algorithm>
#include <cmath>

#include "render/frame.h"

namespace {

// One level of self-illumination in light intensity, and one level of bump slope in a normal's units.
constexpr int kLightPerGlowLevel = 256;
constexpr int kTiltPerBumpLevel = 256;

// A composite's address and sizes, copied so that writing a pixel does not force the compiler to fetch them again.
template <int BytesPerTexel>
class Map {
public:
    explicit Map(const CDIB& image)
        : bits_(image.bits()), stride_(image.Stride()), width_(image.width()), height_(image.height()) {}

    const std::uint8_t* At(const Fragment& at) const { return Texel(at.column, at.row); }
    const std::uint8_t* LeftOf(const Fragment& at) const { return Texel((at.column ? at.column : width_) - 1, at.row); }
    const std::uint8_t* Below(const Fragment& at) const { return Texel(at.column, (at.row ? at.row : height_) - 1); }

private:
    const std::uint8_t* Texel(std::size_t column, std::size_t row) const {
        return bits_ + row * stride_ + column * BytesPerTexel;
    }

    const std::uint8_t* bits_;
    std::size_t stride_;
    std::size_t width_;
    std::size_t height_;
};

struct LitColour {
    const std::uint8_t* colour;  // blue, green, red
    int light;
};

template <class PixelRule>
void Shade(Fragments fragments, CDIB& frameBuffer, PixelRule rule) {
    std::uint8_t* const bits = frameBuffer.bits();
    const std::size_t stride = frameBuffer.Stride();
    for (const Fragment& fragment : fragments) {
        const auto [colour, light] = rule(fragment);
        std::uint8_t* pixel = bits + fragment.y * stride + fragment.x * std::size_t{3};
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] =
                static_cast<std::uint8_t>(colour[channel] * static_cast<std::uint32_t>(light) / kFullLight);
        }
    }
}

// The cosine to the light of the fragment's normal, once the slopes of the bump map have tilted it.
std::int64_t BumpedCosine(const Fragment& fragment, const Map<1>& bump, bool bothSides) {
    const auto [x, y, z] = fragment.light;
    const int height = *bump.At(fragment);
    const int slopeX = height - *bump.LeftOf(fragment);
    const int slopeY = height - *bump.Below(fragment);
    if (slopeX == 0 && slopeY == 0) return z;

    const std::int64_t tilt = bothSides && z < 0 ? kTiltPerBumpLevel : -kTiltPerBumpLevel;
    const std::int64_t tiltedX = x + tilt * slopeX;
    const std::int64_t tiltedY = y + tilt * slopeY;
    const std::int64_t squared = tiltedX * tiltedX + tiltedY * tiltedY + std::int64_t{z} * z;
    const auto length = static_cast<std::int64_t>(std::sqrt(static_cast<double>(squared)));
    return std::int64_t{z} * kUnitNormal / std::max<std::int64_t>(length, 1);
}

}  // namespace

void ShadeFragments(Fragments fragments, const MaterialRecord& material, const FrameStyle& style, CDIB& frameBuffer) {
    if (!material.paintable || !IsTextured(style.level)) {
        const std::array colour = {static_cast<std::uint8_t>(material.colour),
                                   static_cast<std::uint8_t>(material.colour >> 8),
                                   static_cast<std::uint8_t>(material.colour >> 16)};
        Shade(fragments, frameBuffer, [&](const Fragment& at) { return LitColour{colour.data(), at.light[0]}; });
        return;
    }

    const Map<3> colour(material.Composite(MapType::Colour));
    const Map<1> glow(material.Composite(MapType::SelfIllum));
    const Map<1> bump(material.Composite(MapType::Bump));
    const auto glowing = [=](const Fragment& at, int light) {
        return LitColour{colour.At(at), std::max(light, *glow.At(at) * kLightPerGlowLevel)};
    };
    if (style.level == RenderLevel::FlatTextured) {
        Shade(fragments, frameBuffer, [=](const Fragment& at) { return LitColour{colour.At(at), at.light[0]}; });
    } else if (style.level == RenderLevel::SmoothTextured) {
        Shade(fragments, frameBuffer, [=](const Fragment& at) { return glowing(at, at.light[0]); });
    } else {
        Shade(fragments, frameBuffer, [=, lighting = style.lighting](const Fragment& at) {
            return glowing(at, lighting.LightOfCosine(BumpedCosine(at, bump, lighting.bothSides())));
        });
    }
}
