// The lowest render level: edges drawn straight onto the window.
#pragma once

#include "scene/scene.h"

class QPainter;

// Draws the last projection over a background of g_BackgroundColour. The painter's units must be the view's device
// pixels.
void DrawWireframe(const SceneRecord& scene, QPainter& painter);
