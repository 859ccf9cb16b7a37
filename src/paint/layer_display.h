// What a 2D view shows of a layer: an upright, zoomed picture of it over black or a checkerboard, with the floater
// that hovers above it. No such picture is kept; each part is composed when it is needed.
#pragma once

#include <cstdint>
#include <optional>

#include <QImage>
#include <QRect>

#include "scene/layer_address.h"

// The grey that lies behind a layer.
constexpr std::uint8_t BackdropAt(int column, int row, bool alphaChecks, int cellSide) {
    constexpr std::uint8_t kDarkCell = 190;
    constexpr std::uint8_t kLightCell = 255;
    if (!alphaChecks) return 0;
    return (column / cellSide + row / cellSide) % 2 == 0 ? kDarkCell : kLightCell;
}

inline constexpr float kZoomInStep = 1.428571F;
inline constexpr float kZoomOutStep = 0.7F;

// The size of the zoomed picture. Nothing when a side would vanish, or grow beyond what can be scrolled over.
std::optional<QSize> ZoomedSize(QSize layerSize, float zoomFactor);

// The column or stored row that a pixel of the zoomed picture shows. Pixels count from the left, or from the bottom.
int TexelOfPixel(int pixel, int layerSide, int zoomedSide);

// The pixels of the zoomed picture, counted from its top left corner, that show any of `texels`.
QRect PixelsOfTexels(const QRect& texels, QSize layerSize, QSize zoomedSize);

// Those `pixels` of the zoomed picture, within which they must lie, at the layer's depth. The work depends on their
// number, not on the layer's size. Null without memory.
QImage ComposeDisplay(const LayerAddress& layer, bool alphaChecks, QSize zoomedSize, const QRect& pixels);
