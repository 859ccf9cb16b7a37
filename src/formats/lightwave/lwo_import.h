// Making a scene of a LightWave object.
#pragma once

#include <QByteArray>

#include "scene/scene.h"

// Gives one object, complete with texture coordinates and normals, and a material for each surface. After a failure
// the scene is only fit to be freed. A scene that does not fit in memory throws std::bad_alloc before its arrays are
// made.
[[nodiscard]] bool ImportLwo(QByteArrayView bytes, SceneRecord& scene);
