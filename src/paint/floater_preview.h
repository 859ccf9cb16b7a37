// Showing the floater. It hovers in the composites only, just above the current layers; no layer changes. Everything
// here brings the views up to date.
#pragma once

#include <cstdint>
#include <span>

#include <QPoint>

#include "scene/layer_stack.h"
#include "scene/map_type.h"

// Shows the floater, if there is one, centred on a texel of a paintable material.
void PlaceFloater(int material, QPoint centre);
// Draws a shown floater anew, after it or the layers round it have changed.
void RedrawFloater();
// The floater stays, for the selection tool to place again.
void HideFloater();

// While one lives, the composites hold the layers alone. For all that saves, sends or changes composites or layers.
class FloaterSetAside {
public:
    FloaterSetAside();
    ~FloaterSetAside();
    Q_DISABLE_COPY_MOVE(FloaterSetAside)

private:
    bool wasShown_;
};

// For the 2D view of a layer: blends the floater, if it hovers just above that layer, over `shownTexels`. These have
// the layer's depth and stand for a part of one stored row, from `start` on.
void BlendFloaterOverRow(int material, MapType type, LayerIndex layer, QPoint start,
                         std::span<std::uint8_t> shownTexels);
