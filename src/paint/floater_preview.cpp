/*
 * Blends the floater into the composites and into rows of the 2D view, and takes it out again. The
 * shown flag tells whether the composites hold it. Drawing sets the flag and notes the rectangle,
 * while hiding clears it and refreshes that same rectangle, so a second drawing needs a hide in
 * between. Rows are cut into covered runs, whose floater texels are looked up once and then used
 * for each map in use.
 */
#include "paint/floater_preview.h"

#include <cstring>
#include <vector>

#include "paint/floater.h"
#include "paint/floater_geometry.h"
#include "render/compositor.h"
#include "render/refresh.h"
#include "render/texel_wrap.h"
#include "scene/scene.h"

namespace {

using FloaterTexels = std::span<const QPoint>;

// Calls visit(start, floater texels) for each stretch that the floater covers of a part of one of the map's rows.
template <class Visit>
void ForEachCoveredRun(const FloaterGeometry& geometry, QPoint start, int length, Visit visit) {
    std::vector<QPoint> run;
    run.reserve(length);
    // Goes one step past the end, where nothing is covered, so that a run reaching the end is
    // visited too.
    for (int i = 0; i <= length; ++i) {
        const QPoint texel = start + QPoint(i, 0);
        if (const auto shown = i < length ? geometry.ShownOn(texel) : std::nullopt) {
            run.push_back(*shown);
        } else if (!run.empty()) {
            // The run ended just before this texel: four texels that stop short of column 10 start
            // at column 6. The visitor may use the span only during the call, since the buffer is
            // used again.
            visit(texel - QPoint(static_cast<int>(run.size()), 0), FloaterTexels(run));
            run.clear();
        }
    }
}

// With the depth known at compile time, each copy has a fixed size.
template <int Depth>
std::vector<std::uint8_t> GatherTexels(const CDIB& plane, FloaterTexels texels) {
    const std::uint8_t* bits = plane.bits();
    const std::ptrdiff_t stride = plane.Stride();
    std::vector<std::uint8_t> bytes(texels.size() * Depth);
    std::uint8_t* next = bytes.data();
    for (const QPoint texel : texels) {
        std::memcpy(next, bits + texel.y() * stride + std::ptrdiff_t{texel.x()} * Depth, Depth);
        next += Depth;
    }
    return bytes;
}

std::vector<std::uint8_t> Gather(const CDIB& plane, FloaterTexels texels) {
    return plane.BytesPerTexel() == 3 ? GatherTexels<3>(plane, texels) : GatherTexels<1>(plane, texels);
}

void CompositeRun(QPoint start, FloaterTexels texels) {
    const MapFlags maps = g_Floater.MapsInUse();
    for (const MapType type : kMapTypes) {
        if (!maps[type]) continue;
        CompositeHoveringRun(
            {start, Gather(g_Floater.planes.values[type], texels), Gather(g_Floater.planes.alphas[type], texels)},
            g_Scene.materials[g_Floater.material], type);
    }
}

// The floater must not be shown.
void DrawFloater() {
    // FloaterGeometry needs a paintable material, so this test comes before it. The shown flag
    // then stays false.
    if (!g_Floater.exists() || !g_Scene.IsPaintable(g_Floater.material)) return;
    const FloaterGeometry geometry(g_Floater);
    const QSize map = g_Scene.materials[g_Floater.material].LayerBounds().size();
    for (const QRect& piece : WrapIntoMap(geometry.Bounds(), map)) {
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            ForEachCoveredRun(geometry, {piece.left(), y}, piece.width(), CompositeRun);
        }
    }
    g_Floater.shown = true;
    // Kept apart from the floater's position, scale and angle, which may change before the next
    // hide; that one has to clean up the old place.
    g_Floater.drawnRect = geometry.Bounds();
    InvalidateLayerViews(g_Floater.material, g_Floater.drawnRect);
    RefreshTexelRect3D(g_Floater.material, g_Floater.drawnRect);
}

}  // namespace

void PlaceFloater(int material, QPoint centre) {
    const RefreshHold hold;
    // Must come before the material changes, because the refresh goes to the material the floater
    // was drawn on.
    HideFloater();
    g_Floater.material = material;
    // FloaterGeometry adds the same halves back, so odd sizes keep their centre: a width of 5 at
    // column 10 starts at 8, and 8 + 2 is 10 again.
    g_Floater.leftColumn = centre.x() - g_Floater.planes.Size().width() / 2;
    g_Floater.topRow = centre.y() - g_Floater.planes.Size().height() / 2;
    DrawFloater();
}

void RedrawFloater() {
    if (!g_Floater.shown) return;
    const RefreshHold hold;
    // Refreshes the rectangle of the last drawing, which the new one need not cover.
    HideFloater();
    DrawFloater();
}

void HideFloater() {
    if (!g_Floater.shown) return;
    // Cleared before the refresh, because BlendFloaterOverRow goes by this flag and would blend
    // the floater in again.
    g_Floater.shown = false;
    ShowTexelChange(g_Floater.material, g_Floater.drawnRect);
}

// The flag is read before the body hides the floater. A nested object finds it hidden already and
// leaves the redrawing to the outer one.
FloaterSetAside::FloaterSetAside() : wasShown_(g_Floater.shown) {
    HideFloater();
}

FloaterSetAside::~FloaterSetAside() {
    // If something has placed the floater in the meantime, it is not drawn a second time.
    if (wasShown_ && !g_Floater.shown) DrawFloater();
}

void BlendFloaterOverRow(int material, MapType type, LayerIndex layer, QPoint start,
                         std::span<std::uint8_t> shownTexels) {
    if (!g_Floater.shown || material != g_Floater.material || !g_Floater.MapsInUse()[type]) return;
    if (layer != g_Scene.materials[material].currentLayer[type]) return;

    const CDIB& values = g_Floater.planes.values[type];
    const int depth = values.BytesPerTexel();
    const int length = static_cast<int>(shownTexels.size()) / depth;
    ForEachCoveredRun(FloaterGeometry(g_Floater), start, length, [&](QPoint runStart, FloaterTexels texels) {
        // Runs count in map columns, the span in bytes from the start: a run at column 12 of a row
        // from column 10 begins at byte 6 for a depth of 3.
        auto shown = shownTexels.begin() + std::ptrdiff_t{runStart.x() - start.x()} * depth;
        for (const QPoint texel : texels) {
            const std::uint8_t* value = values.Texel(texel.x(), texel.y());
            const std::uint8_t alpha = *g_Floater.planes.alphas[type].Texel(texel.x(), texel.y());
            for (int i = 0; i < depth; ++i, ++shown) *shown = BlendOver(*shown, value[i], alpha);
        }
    });
}
