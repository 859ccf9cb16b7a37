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

    const std::uint8_t* At(const Fragment& at) const {
        return bits_ + at.row * stride_ + at.column * std::ptrdiff_t{BytesPerTexel};
    }
    const std::uint8_t* InPreviousColumn(const Fragment& at) const {
        if (at.column == 0) [[unlikely]]
            return At(at) + (width_ - 1) * BytesPerTexel;
        return At(at) - BytesPerTexel;
    }
    const std::uint8_t* InPreviousRow(const Fragment& at) const {
        if (at.row == 0) [[unlikely]]
            return At(at) + (height_ - 1) * stride_;
        return At(at) - stride_;
    }

private:
    const std::uint8_t* bits_;
    std::ptrdiff_t stride_;
    std::ptrdiff_t width_;
    std::ptrdiff_t height_;
};

struct LitColour {
    const std::uint8_t* colour;  // blue, green, red
    int light;
};

// rule(fragment, its index) gives the colour and the light that falls on it.
template <class PixelRule>
void Shade(Fragments fragments, CDIB& frameBuffer, PixelRule rule) {
    std::uint8_t* const bits = frameBuffer.bits();
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        const auto [colour, light] = rule(fragments[i], i);
        std::uint8_t* const pixel = bits + fragments[i].pixel;
        for (int channel = 0; channel < kBytesPerPixel; ++channel) {
            pixel[channel] =
                static_cast<std::uint8_t>(colour[channel] * static_cast<std::uint32_t>(light) / kFullLight);
        }
    }
}

// Stepped apart from the z, the z times kUnitNormal can drift from it, most where a tilt all but cancels the normal.
// The cosine is kept within what the longest normal can have.
constexpr double kLongestCosine = Lighting::kLongestNormal * kUnitNormal;

// The cosine to the light of a normal that the slopes of the bump map have tilted: its z times kUnitNormal, stepped on
// its own, over the tilted normal's whole length. Doubles hold all of this exactly, and unlike 64-bit integers they
// vectorise.
int TiltedCosine(Vector3<int> normal, double scaledZ, int slopeX, int slopeY, bool bothSides) {
    const int tilt = bothSides && normal.z < 0 ? kTiltPerBumpLevel : -kTiltPerBumpLevel;
    const double x = normal.x + tilt * slopeX;
    const double y = normal.y + tilt * slopeY;
    const double z = normal.z;
    const int length = static_cast<int>(std::sqrt(x * x + y * y + z * z));
    const double cosine = std::min(std::max(scaledZ / std::max(length, 1), -kLongestCosine), kLongestCosine);
    // A tilt that cancels the normal leaves no light but the ambient.
    return static_cast<int>(cosine) * std::min(length, 1);
}

constexpr std::size_t kBumpedRun = 256;
using BumpedValues = std::array<int, kBumpedRun>;

// The light on each of at most kBumpedRun fragments. Fetching and reckoning are loops of their own, so that the
// compiler can vectorise the reckoning.
BumpedValues BumpedLight(Fragments fragments, const Map<1> bump, const Lighting lighting) {
    BumpedValues x, y, z, flat, slopeX, slopeY;
    std::array<double, kBumpedRun> scaledZ;
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        const Fragment& at = fragments[i];
        x[i] = at.light[0];
        y[i] = at.light[1];
        z[i] = at.light[2];
        scaledZ[i] = at.scaledZ;
        flat[i] = at.light[3];
        slopeX[i] = *bump.At(at) - *bump.InPreviousColumn(at);
        slopeY[i] = *bump.At(at) - *bump.InPreviousRow(at);
    }
    int anySlope = 0;
    for (std::size_t i = 0; i < fragments.size(); ++i) anySlope |= slopeX[i] | slopeY[i];

    BumpedValues tilted{};
    if (anySlope != 0) {
        for (std::size_t i = 0; i < fragments.size(); ++i) {
            const int cosine = TiltedCosine({x[i], y[i], z[i]}, scaledZ[i], slopeX[i], slopeY[i], lighting.bothSides());
            tilted[i] = lighting.LightOfCosine(cosine);
        }
    }
    BumpedValues light;
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        // Where the map is flat the normal counts as it is, although interpolation has shortened it. A mask in place of
        // a choice lets this vectorise.
        const int isFlat = -static_cast<int>((slopeX[i] | slopeY[i]) == 0);
        light[i] = (flat[i] & isFlat) | (tilted[i] & ~isFlat);
    }
    return light;
}

}  // namespace

void ShadeFragments(Fragments fragments, const MaterialRecord& material, const FrameStyle& style, CDIB& frameBuffer) {
    if (!material.paintable || !IsTextured(style.level)) {
        const std::array colour = {static_cast<std::uint8_t>(material.colour),
                                   static_cast<std::uint8_t>(material.colour >> 8),
                                   static_cast<std::uint8_t>(material.colour >> 16)};
        Shade(fragments, frameBuffer, [&](const Fragment& at, auto) { return LitColour{colour.data(), at.light[0]}; });
        return;
    }

    const Map<3> colour(material.Composite(MapType::Colour));
    const Map<1> glow(material.Composite(MapType::SelfIllum));
    const Map<1> bump(material.Composite(MapType::Bump));
    const auto glowing = [=](const Fragment& at, int light) {
        return LitColour{colour.At(at), std::max(light, *glow.At(at) * kLightPerGlowLevel)};
    };
    if (style.level == RenderLevel::FlatTextured) {
        Shade(fragments, frameBuffer, [=](const Fragment& at, auto) { return LitColour{colour.At(at), at.light[0]}; });
    } else if (style.level == RenderLevel::SmoothTextured) {
        Shade(fragments, frameBuffer, [=](const Fragment& at, auto) { return glowing(at, at.light[0]); });
    } else {
        for (std::size_t first = 0; first < fragments.size(); first += kBumpedRun) {
            const Fragments run = fragments.subspan(first, std::min(kBumpedRun, fragments.size() - first));
            const BumpedValues light = BumpedLight(run, bump, style.lighting);
            Shade(run, frameBuffer, [=, &light](const Fragment& at, std::size_t i) { return glowing(at, light[i]); });
        }
    }
}
