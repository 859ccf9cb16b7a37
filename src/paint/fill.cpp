#include "paint/fill.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "paint/shade.h"
#include "paint/stamp_mask.h"
#include "platform/memory.h"
#include "platform/prompts.h"
#include "platform/system_memory.h"
#include "scene/scene.h"

namespace {

// Full at the reference value, none from the tolerance on.
int FillCoverageLinear(int distance, int tolerance) {
    return distance > tolerance ? 0 : 255 - 255 * distance / tolerance;
}

// None up to half the tolerance from the boundary value, full from the tolerance on.
int FillCoverageBoundary(int distance, int tolerance) {
    const int half = std::max(tolerance / 2, 1);
    if (distance <= half) return 0;
    return distance > tolerance ? 255 : std::min((distance - half) * 255 / half, 255);
}

// Says how strongly the fill covers a texel, by how far its value in one plane lies from a reference value.
class Likeness {
public:
    Likeness(const CDIB& plane, const Shade& reference, int (*coverageOf)(int distance, int tolerance))
        : plane_(plane), isColour_(plane.bitsPerPixel() == 24), reference_(reference) {
        for (int distance = 0; distance <= kMaxDistance; ++distance)
            coverages_[distance] = static_cast<std::uint8_t>(coverageOf(distance, g_PaintState.fillTolerance));
    }

    int CoverageAt(QPoint texel) const {
        if (!isColour_) return coverages_[std::abs(plane_.ByteAt(texel) - reference_[0])];
        const auto [blue, green, red] = EachByte(std::minus{}, plane_.ShadeAt(texel), reference_);
        return coverages_[static_cast<int>(std::sqrt(static_cast<float>(blue * blue + green * green + red * red)))];
    }

private:
    static constexpr int kMaxDistance = 441;  // from black to white

    PlaneReader plane_;
    bool isColour_;
    Shade reference_;
    std::array<std::uint8_t, kMaxDistance + 1> coverages_{};
};

// A mark of a bit for each texel of the mask, each false.
std::vector<bool> NoneVisited(const CDIB& mask) {
    const auto texels = static_cast<std::size_t>(mask.width()) * mask.height();
    RequireAvailableMemory(static_cast<std::int64_t>(texels / 8));
    return std::vector<bool>(texels);
}

// Spreads from a seed through the texels that have any coverage, a row's span at a time, and writes them into a mask.
// Without the memory for its marks or its seeds it throws std::bad_alloc.
class RegionFill {
public:
    // With `alphas`, what is written fades with the layer, and the fill enters no row on a transparent texel.
    RegionFill(const Likeness& likeness, const CDIB* alphas, CDIB& mask)
        : likeness_(likeness), alphas_(alphas), mask_(mask), visited_(NoneVisited(mask)) {}

    // The seed belongs to the region even if it has no coverage.
    void SpreadFrom(QPoint start) {
        AddSeed(start);
        while (!seeds_.empty()) {
            const QPoint seed = seeds_.back();
            seeds_.pop_back();
            if (visited_[IndexOf(seed)]) continue;
            Write(seed, likeness_.CoverageAt(seed));
            const int left = Extend(seed, -1);
            const int right = Extend(seed, 1);
            if (seed.y() > 0) FindSeeds(left, right, seed.y() - 1);
            if (seed.y() + 1 < mask_.height()) FindSeeds(left, right, seed.y() + 1);
        }
    }

private:
    std::size_t IndexOf(QPoint texel) const { return static_cast<std::size_t>(texel.y()) * mask_.width() + texel.x(); }
    int AlphaAt(QPoint texel) const { return alphas_ ? *alphas_->Texel(texel.x(), texel.y()) : 255; }
    int UnvisitedCoverage(QPoint texel) const { return visited_[IndexOf(texel)] ? 0 : likeness_.CoverageAt(texel); }

    // A region of many stretches, such as the teeth of a comb, keeps a seed for most of them at once.
    void AddSeed(QPoint seed) {
        RequireRoomForOneMore(seeds_);
        seeds_.push_back(seed);
    }

    void Write(QPoint texel, int coverage) {
        visited_[IndexOf(texel)] = true;
        *mask_.Texel(texel.x(), texel.y()) = static_cast<std::uint8_t>((coverage * (AlphaAt(texel) + 1)) >> 8);
    }

    // Returns the last column that it reached.
    int Extend(QPoint from, int step) {
        int x = from.x() + step;
        for (; x >= 0 && x < mask_.width(); x += step) {
            const int coverage = UnvisitedCoverage({x, from.y()});
            if (coverage == 0) break;
            Write({x, from.y()}, coverage);
        }
        return x - step;
    }

    // One seed is enough for each unbroken stretch.
    void FindSeeds(int left, int right, int y) {
        bool stretchHasSeed = false;
        for (int x = left; x <= right; ++x) {
            if (UnvisitedCoverage({x, y}) == 0) {
                stretchHasSeed = false;
            } else if (!stretchHasSeed && AlphaAt({x, y}) > 0) {
                AddSeed({x, y});
                stretchHasSeed = true;
            }
        }
    }

    Likeness likeness_;
    const CDIB* alphas_;
    CDIB& mask_;
    std::vector<bool> visited_;
    std::vector<QPoint> seeds_;
};

// The transparent area around the seed.
void FloodFillAlpha(const CDIB& alphas, QPoint seed, CDIB& mask) {
    RegionFill({alphas, GreyShade(0), FillCoverageLinear}, nullptr, mask).SpreadFrom(seed);
}

// The area that is like the seed.
void FloodFillLinear(const CDIB& values, const CDIB* alphas, QPoint seed, CDIB& mask) {
    RegionFill({values, PlaneReader(values).ShadeAt(seed), FillCoverageLinear}, alphas, mask).SpreadFrom(seed);
}

// The area that the boundary colour encloses; on a grey map, that its grey encloses.
void FloodFillBoundary(const CDIB& values, const CDIB* alphas, PaintColour boundary, QPoint seed, CDIB& mask) {
    const Shade reference = values.bitsPerPixel() == 24 ? TexelBytesOf(boundary) : GreyShade(GreyOf(boundary));
    RegionFill({values, reference, FillCoverageBoundary}, alphas, mask).SpreadFrom(seed);
}

void MarkRegion(FillMode mode, PaintColour boundary, QPoint seed, const MaterialRecord& material, CDIB& mask) {
    const MapType type = MapTypeOf(g_PaintState.fillReference);
    const bool samplesLayer = g_PaintState.fillSampleCurrentLayer && material.HasCurrentLayer(type);
    const CDIB& values = samplesLayer ? material.CurrentImage(type) : material.Composite(type);
    const CDIB* alphas = samplesLayer ? &material.CurrentAlpha(type) : nullptr;

    if (mode == FillMode::All) {
        mask.Fill(255);
    } else if (alphas && *alphas->Texel(seed.x(), seed.y()) == 0) {
        FloodFillAlpha(*alphas, seed, mask);
    } else if (mode == FillMode::Flood) {
        FloodFillLinear(values, alphas, seed, mask);
    } else {
        FloodFillBoundary(values, alphas, boundary, seed, mask);
    }
}

}  // namespace

void FillTool(FillMode mode, PaintColour boundary, TexturePosition position, int material) {
    const MaterialRecord& record = g_Scene.materials[material];
    g_PaintState.fillTolerance = std::max(g_PaintState.fillTolerance, 1);

    CDIB mask;
    if (mask.Create8Grey(record.layerWidth, record.layerHeight) &&
        TryAllocate([&] { MarkRegion(mode, boundary, TexelAt(position, record), record, mask); })) {
        StampMask(mask, material);
    } else {
        ReportOutOfMemory();
    }
}
