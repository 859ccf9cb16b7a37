// Finding the texture maps that an imported model names: along the map paths, or else by asking the user.
#pragma once

#include "formats/layer_production.h"
#include "scene/scene.h"

// Loads every map that can be found and produces the layers. A map that is missing or unreadable is no failure; false
// means that the user cancelled layer production or that memory ran out.
[[nodiscard]] bool LoadMaterialMaps(SceneData& scene, LayerQuestions& questions);
