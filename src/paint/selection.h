// The rectangle of the selection tool, from which a floater is lifted.
#pragma once

#include <QPoint>
#include <QRect>

#include "scene/texture_position.h"

class StrokeSurface;
struct SurfaceHit;

struct SelectionRecord {
    const StrokeSurface* surface = nullptr;  // on which the rectangle was drawn; null while none is visible
    int material = 0;
    // The corner where the drag began and the opposite one, as points of the surface and as places on the maps.
    QPoint pressPoint, cornerPoint;
    TexturePosition press, corner;
    bool rectangleMode = true;  // otherwise a press places the floater

    bool visible() const { return surface != nullptr; }
    // The texels between the two corners, both included.
    QRect Texels() const;
};

inline SelectionRecord g_Selection;

// Starts a rectangle of one texel, in place of the last.
void StartSelectionRect(const StrokeSurface& surface, QPoint point, const SurfaceHit& hit);
// Moves the opposite corner, unless the hit is on another material.
void StretchSelectionRect(QPoint point, const SurfaceHit& hit);
void EraseSelectionRect();

// For after a tool was chosen or deselected. Only the selection tool shows the rectangle and the floater, and it starts
// by drawing rectangles unless a floater is waiting for it.
void AdaptSelectionToTool();

// For a scene load: forgets the floater, the selection, the clone source and the last stroke, touching no material.
void ForgetPaintingState();
