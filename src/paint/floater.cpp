/*
 * Moves texels between the current layers and the one floater. CopySelection copies the selected
 * area into planes, ReplaceFloater installs planes in `g_Floater`, and LiftFloater joins the two
 * and can clear the source. Copying comes first, so a lack of memory leaves the layers and the old
 * floater as they were.
 */
#include "paint/floater.h"

#include <algorithm>
#include <array>
#include <utility>

#include "library/paint_state.h"
#include "paint/floater_preview.h"
#include "paint/selection.h"
#include "paint/undo.h"
#include "platform/prompts.h"
#include "render/refresh.h"
#include "scene/scene.h"

namespace {

// The area must lie within the layer, and the plane must have its size and the layer's texel
// format. Row 0 of the plane receives the area's top().
void CopyArea(const CDIB& layer, const QRect& area, CDIB& plane) {
    for (int y = 0; y < area.height(); ++y) {
        const int row = area.top() + y;
        std::copy(layer.Texel(area.left(), row), layer.Texel(area.right() + 1, row), plane.Row(y));
    }
}

using TexelBytes = std::array<int, 3>;

void FillArea(CDIB& image, const QRect& area, const TexelBytes& texel) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            std::copy_n(texel.begin(), image.BytesPerTexel(), image.Texel(x, y));
        }
    }
}

// A base layer cannot turn transparent, so a cut leaves this in it.
TexelBytes BlankTexel(MapType type) {
    return type == MapType::Colour ? TexelBytesOf(g_PaintState.background) : TexelBytes{MapInfo(type).compositeStart};
}

// Reads the material and maps from `g_Floater`, so the floater must be in place already. Undo is
// recorded before any texel is overwritten.
void CutOut(const QRect& area) {
    MaterialRecord& material = g_Scene.materials[g_Floater.material];
    const MapFlags maps = g_Floater.MapsInUse();
    RecordUndoRect(g_Floater.material, area, maps);
    for (const MapType type : kMapTypes) {
        if (!maps[type]) continue;
        if (material.currentLayer[type] == kBaseLayer) {
            FillArea(material.CurrentImage(type), area, BlankTexel(type));
        } else {
            // Above the base layer, zero alpha is enough to clear a texel; its value stays behind.
            FillArea(material.CurrentAlpha(type), area, {});
        }
    }
    ShowTexelChange(g_Floater.material, area);
}

// Swaps from both ends to the middle: of 5 rows, 0 changes with 4 and 1 with 3, while row 2 stays.
// Columns are swapped as whole texels, which keeps the byte order of a colour.
void Mirror(CDIB& plane, Qt::Orientation direction) {
    const int width = plane.width();
    const int height = plane.height();
    if (direction == Qt::Vertical) {
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(plane.Row(y), plane.Row(y + 1), plane.Row(height - 1 - y));
        return;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            std::swap_ranges(plane.Texel(x, y), plane.Texel(x + 1, y), plane.Texel(width - 1 - x, y));
        }
    }
}

}  // namespace

bool FloaterPlanes::Create(QSize size) {
    const bool created = std::ranges::all_of(kMapTypes, [&](MapType type) {
        return values[type].Create(size.width(), size.height(), MapInfo(type).bitsPerPixel) &&
               alphas[type].Create8Grey(size.width(), size.height());
    });
    // Creation stops at the first failure, so this releases the planes that were already made.
    if (!created) *this = {};
    return created;
}

qint64 FloaterPlanes::ByteCountFor(QSize size) {
    qint64 bytes = 0;
    for (const MapType type : kMapTypes) {
        bytes += CDIB::ByteCountFor(size, MapInfo(type).bitsPerPixel) + CDIB::ByteCountFor(size, 8);
    }
    return bytes;
}

MapFlags FloaterRecord::MapsInUse() const {
    MapFlags maps;
    for (const MapType type : kMapTypes) {
        maps[type] = g_PaintState.includeMaps[type] && g_Scene.materials[material].HasCurrentLayer(type);
    }
    return maps;
}

void ResetFloaterTransform() {
    g_FloaterAngle = 0;
    g_FloaterScaleX = g_FloaterScaleY = kUnitFloaterScale;
}

// The old floater is hidden while `g_Floater` still holds its state. The new record starts on
// material 0 and not shown, so the caller sets the material afterwards.
void ReplaceFloater(FloaterPlanes planes, FloaterState state) {
    HideFloater();
    g_Floater = {.planes = std::move(planes), .state = state};
    EraseSelectionRect();
    g_Selection.rectangleMode = false;
}

bool CopySelection(const SelectionRecord& selection, FloaterPlanes& planes) {
    const QRect area = selection.Texels();
    FloaterPlanes copy;
    if (!copy.Create(area.size())) return false;
    const MaterialRecord& material = g_Scene.materials[selection.material];
    for (const MapType type : kMapTypes) {
        // Maps without a current layer keep the zeros from Create and are thus transparent. Maps
        // that are not included are copied too, though a cut leaves them alone.
        if (!material.HasCurrentLayer(type)) continue;
        CopyArea(material.CurrentImage(type), area, copy.values[type]);
        CopyArea(material.CurrentAlpha(type), area, copy.alphas[type]);
    }
    planes = std::move(copy);
    return true;
}

void LiftFloater(const SelectionRecord& selection, FloaterPlanes planes, LiftMode mode) {
    // Taken before ReplaceFloater, which changes the selection's state.
    const QRect area = selection.Texels();
    const int material = selection.material;
    ReplaceFloater(std::move(planes), FloaterState::Lifted);
    ResetFloaterTransform();
    // Has to follow ReplaceFloater, which resets it, and precede CutOut, which reads it.
    g_Floater.material = material;
    if (mode == LiftMode::Cut) CutOut(area);
}

bool LiftFloater(const SelectionRecord& selection, LiftMode mode) {
    FloaterPlanes planes;
    if (!CopySelection(selection, planes)) {
        ReportOutOfMemory();
        return false;
    }
    LiftFloater(selection, std::move(planes), mode);
    return true;
}

// Values and alphas turn over together so that each texel keeps its own alpha. The angle and
// scales stay as they are.
void FlipFloater(Qt::Orientation direction) {
    for (CDIB& plane : g_Floater.planes.values) Mirror(plane, direction);
    for (CDIB& plane : g_Floater.planes.alphas) Mirror(plane, direction);
    RedrawFloater();
}

// Drops the planes without writing them anywhere, so texels that a cut cleared stay cleared.
void DiscardFloater() {
    HideFloater();
    g_Floater = {};
    g_Selection.rectangleMode = true;
}
