// Writing the floater into the layers for good.
#include <array>

#include "paint/floater.h"
#include "paint/floater_geometry.h"
#include "paint/floater_preview.h"
#include "paint/selection.h"
#include "paint/stamp_mask.h"
#include "paint/undo.h"
#include "platform/prompts.h"
#include "render/refresh.h"
#include "scene/scene.h"
#include "scene/texture_position.h"

namespace {

using Samples = FloaterGeometry::Samples;

// Calls visit(column, row, samples) for each texel of the map that the floater touches.
template <class Visit>
void ForEachTouchedTexel(const FloaterGeometry& geometry, const MaterialRecord& material, Visit visit) {
    // The bounds may reach beyond the map, so each coordinate is wrapped by itself: on a map 256
    // texels wide, column 260 lands on column 4. Where the floater overlaps itself a map texel is
    // visited more than once, the lower right part last, and ShownOn relies on that order.
    const QRect& bounds = geometry.Bounds();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        const int row = WrapIndex(y, material.layerHeight);
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const Samples samples = geometry.SamplesOf({x, y});
            if (!samples.empty()) visit(WrapIndex(x, material.layerWidth), row, samples);
        }
    }
}

int SumOf(const CDIB& plane, const Samples& samples, int byte = 0) {
    int sum = 0;
    for (const QPoint sample : samples) sum += plane.Texel(sample.x(), sample.y())[byte];
    return sum;
}

// Sample points that miss the floater count as transparent, which softens its edges.
int CoverageOf(MapType type, const Samples& samples) {
    // Dividing by nine, and not by the number of hits, is what fades the edge: six hits of alpha
    // 255 give 1530 / 9 = 170.
    return SumOf(g_Floater.planes.alphas[type], samples) / FloaterGeometry::kSampleCount;
}

// Mixes the floater's mean value into one texel of a layer. The mean is over the hits alone, so
// there must be at least one; ForEachTouchedTexel sees to that. A transparent texel takes the mean
// as it is, since its old value was not visible. Otherwise a value of 100, a mean of 200 and a
// coverage of 128 give 100 + (100 * 128 >> 8) = 150.
void DropTexel(MapType type, const Samples& samples, std::uint8_t* value, std::uint8_t& alpha) {
    const CDIB& plane = g_Floater.planes.values[type];
    const int coverage = CoverageOf(type, samples);
    for (int byte = 0; byte < plane.BytesPerTexel(); ++byte) {
        const int mean = SumOf(plane, samples, byte) / static_cast<int>(samples.size());
        value[byte] =
            static_cast<std::uint8_t>(alpha == 0 ? mean : value[byte] + ((mean - value[byte]) * coverage >> 8));
    }
    // This comes after the loop, which tests the old alpha for each byte. An alpha of 100 under a
    // coverage of 128 becomes 100 + (128 * 155 >> 8) = 177.
    alpha = static_cast<std::uint8_t>(alpha + (coverage * (255 - alpha) >> 8));
}

void DropPlanes(const FloaterGeometry& geometry, MaterialRecord& material) {
    const MapFlags maps = g_Floater.MapsInUse();
    // Recorded before the first texel is written, as the old values are gone afterwards.
    RecordUndoRect(g_Floater.material, geometry.Bounds(), maps);
    ForEachTouchedTexel(geometry, material, [&](int x, int y, const Samples& samples) {
        for (const MapType type : kMapTypes) {
            if (!maps[type]) continue;
            DropTexel(type, samples, material.CurrentImage(type).Texel(x, y), *material.CurrentAlpha(type).Texel(x, y));
        }
    });
    ShowTexelChange(g_Floater.material, geometry.Bounds());
}

// Empty without memory.
CDIB BuildTextFloaterMask(const FloaterGeometry& geometry, const MaterialRecord& material) {
    CDIB mask;
    if (!mask.Create8Grey(material.layerWidth, material.layerHeight)) return {};
    // Only the alpha of the colour plane counts here. Where the floater overlaps itself, the later
    // visit replaces the earlier coverage.
    ForEachTouchedTexel(geometry, material, [&](int x, int y, const Samples& samples) {
        *mask.Texel(x, y) = static_cast<std::uint8_t>(CoverageOf(MapType::Colour, samples));
    });
    return mask;
}

}  // namespace

void DropFloater() {
    if (!g_Floater.shown) return;
    const WaitCursor waiting;
    const RefreshHold hold;
    // Hiding clears the shown flag but keeps material and position, from which the geometry is
    // then built.
    HideFloater();
    const FloaterGeometry geometry(g_Floater);
    MaterialRecord& material = g_Scene.materials[g_Floater.material];
    if (g_Floater.state == FloaterState::Text) {
        const CDIB mask = BuildTextFloaterMask(geometry, material);
        // Leaves before the state and the transform are reset, so the text floater is still there,
        // though hidden.
        if (mask.IsEmpty()) {
            ReportOutOfMemory();
            return;
        }
        StampMask(mask, g_Floater.material);
        g_Floater.state = FloaterState::None;
    } else {
        DropPlanes(geometry, material);
    }
    ResetFloaterTransform();
    g_Selection.rectangleMode = true;
}
