// Reading a model from another program's file. Its maps are only named; LoadMaterialMaps loads them afterwards.
#pragma once

#include <QString>

#include "scene/scene.h"

// Chooses the reader by the lower-case `extension`: "3ds", "prj" or "lwo". The model comes centred and with its
// modelScale set; only a LightWave object comes with normals. A failure leaves no scene, and is the caller's to report.
[[nodiscard]] bool ImportMeshFile(const QString& path, const QString& extension, SceneRecord& scene);
