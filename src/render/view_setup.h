// Setting the view: to its defaults, to the whole model, or to a part of the picture.
#pragma once

#include <QPoint>

#include "scene/scene.h"

// Returns to the state of no scene, no tool and the default view and light. Frees nothing.
void ResetSceneView(SceneRecord& scene);

// Sets zoom and pan so that the model, as it is turned now, is centred and fills 85% of the view.
void ZoomExtents(SceneRecord& scene);

// Sets zoom and pan so that the box between two pixels fills the view. A box without area changes nothing.
void ZoomToBox(SceneRecord& scene, QPoint corner, QPoint oppositeCorner);
