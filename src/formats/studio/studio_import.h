// Making a scene of a 3D Studio file.
#pragma once

#include <QByteArray>

#include "scene/scene.h"

// Each mesh becomes an object. The normals are left to BuildNormals. After a failure the scene is only fit to be freed.
// A scene that does not fit in memory throws std::bad_alloc before its arrays are made.
[[nodiscard]] bool Import3ds(QByteArrayView bytes, SceneRecord& scene);
