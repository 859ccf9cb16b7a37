// The faces of a material as they lie on its maps, for a 2D view to draw over a layer and for export with it.
#pragma once

#include <functional>
#include <span>

#include <QLineF>
#include <QRect>
#include <QRgb>

#include "scene/scene.h"

class QPainter;

// Hands `take` the visible edges on an upright picture of the map that has `size` pixels, counted from its top left
// corner, a few thousand at a time, so that a large mesh takes no more memory than a small one. A face that reaches
// over an edge of the map comes a second time, on the other side. Faces that lie beside `area` are left out. The
// coordinates are whole numbers, but may be too large for an int.
void ForEachMeshOutline(const SceneData& scene, int material, QSize size, const QRect& area,
                        const std::function<void(std::span<const QLineF>)>& take);

// Draws them one pixel wide, with a painter whose coordinates are the picture's.
void DrawMesh(QPainter& painter, QRgb colour, const SceneData& scene, int material, QSize size, const QRect& area);
