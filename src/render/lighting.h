// The one directional light, which is fixed to the model.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "render/projection.h"
#include "scene/preferences.h"
#include "scene/view_block.h"

// Light intensities are 16-bit fractions.
inline constexpr int kFullLight = 0x10000;
// The components of a normal in light space are 15-bit fractions.
inline constexpr int kUnitNormalBits = 15;
inline constexpr int kUnitNormal = 1 << kUnitNormalBits;

class Lighting {
public:
    // Takes the levels from the preferences.
    explicit Lighting(const ViewBlock& view)
        : toLightSpace_(RotationOf(view.lightA, view.lightB, view.lightC)),
          ambient_(std::clamp(g_AmbientLevel, 0, kFullLight)),
          diffuse_(std::clamp(g_DiffuseLevel, 0, kFullLight)),
          bothSides_(g_DualLight != 0) {}

    bool bothSides() const { return bothSides_; }

    // The intensity on a surface with this normal in model coordinates.
    int FaceLight(float x, float y, float z) const {
        const float cosine = toLightSpace_.Rotate(x, y, z).z;
        const int direct = TruncateWithin(static_cast<float>(diffuse_) * cosine, kLongestNormal * kFullLight);
        return ambient_ + (bothSides_ ? std::abs(direct) : std::max(direct, 0));
    }

    // A model's normal turned so that its z is the cosine to the light.
    Vector3<int> InLightSpace(float x, float y, float z) const {
        const auto fixed = [](float value) {
            return TruncateWithin(kUnitNormal * value, kLongestNormal * kUnitNormal);
        };
        const Vector3<float> turned = toLightSpace_.Rotate(x, y, z);
        return {fixed(turned.x), fixed(turned.y), fixed(turned.z)};
    }

    // The intensity for the z of a normal in light space.
    int LightOfCosine(int cosine) const {
        const int lit = std::max(cosine, bothSides_ ? -cosine : 0);
        // The product needs more than 32 bits. It is exact in a double, and vectorises there.
        return ambient_ + static_cast<int>(lit * (static_cast<double>(diffuse_) / kUnitNormal));
    }

    // The diffuse level times the z of a normal in light space, which can be interpolated in place of the z.
    std::int64_t DiffuseTimes(int cosine) const { return std::int64_t{diffuse_} * cosine; }
    // The intensity for such a product.
    int LightOfDiffuse(std::int64_t product) const {
        const std::int64_t lit = std::max(product, bothSides_ ? -product : 0);
        return ambient_ + static_cast<int>(lit >> kUnitNormalBits);
    }

    // Normals should be unit vectors, but those of a file can be anything.
    static constexpr float kLongestNormal = 4;

private:
    Rotation toLightSpace_;
    int ambient_;
    int diffuse_;
    bool bothSides_;
};
