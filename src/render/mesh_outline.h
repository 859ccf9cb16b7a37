// The faces of a material as they lie on its maps, for a 2D view to draw over a layer and for export with it.
#pragma once

#include <vector>

#include <QLineF>
#include <QRect>
#include <QRgb>

#include "scene/scene.h"

class QPainter;

// The visible edges on an upright picture of the map that has `size` pixels, counted from its top left corner. A face
// that reaches over an edge of the map comes a second time, on the other side. Faces that lie beside `area` are left
// out. The coordinates are whole numbers, but may be too large for an int.
std::vector<QLineF> MeshOutlines(const SceneData& scene, int material, QSize size, const QRect& area);

// Draws them one pixel wide, with a painter whose coordinates are the picture's.
void DrawMesh(QPainter& painter, QRgb colour, const std::vector<QLineF>& outlines);
