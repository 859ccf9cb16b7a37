// The ways of moving the view and the light: by dragging, by the 3D controller, and to fixed positions.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QPoint>

#include "scene/controller_prefs.h"
#include "scene/view_block.h"

// Adds to the three angles of the view.
void TurnView(ViewBlock& view, int aboutX, int aboutY, int aboutZ);

// `step` is how far the mouse has moved since the last call; a pixel turns by one unit. With `roll`, its sideways part
// turns about the z axis instead of the y axis.
void DragRotation(ViewBlock& view, QPoint step, bool roll, bool lightFollows);
void DragLight(ViewBlock& view, QPoint step);
// The model follows the mouse, so this step is in pixels of the frame buffer.
void DragPan(ViewBlock& view, QPoint step);
// `rise` is how far the mouse is above the press: 200 pixels double the zoom, and -200 halve it.
void DragZoom(ViewBlock& view, float zoomAtPress, int rise);

// Makes the light shine from the viewer.
void LightToFront(ViewBlock& view);
// Looks at the model's front and centre, at the same zoom.
void ResetToFront(ViewBlock& view);

// Front, Back, Left, Right, Top and Bottom, each lit from the viewer and at the zoom of `view`.
std::vector<ViewBookmark> DefaultBookmarks(const ViewBlock& view);

// The controller's raw values: pushes along x, y and z, then twists about them. All are 0 at rest.
using ControllerMotion = std::array<std::int16_t, 6>;

void MoveByController(ViewBlock& view, ControllerMotion motion, const ControllerPrefs& prefs);
