// The last step of every mesh import: putting the model round the origin and fitting it to the z-buffer.
#pragma once

#include "scene/scene.h"

// Moves the centre of the bounding box to the origin and sets modelScale from its diagonal.
void CentreAndScaleMesh(SceneRecord& scene);
