// A second renderer, as plain as can be and sharing no code with the real one, against which that is compared.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/preferences.h"
#include "scene/scene.h"

struct ReferenceFrame {
    CDIB pixels;
    std::vector<std::int16_t> depths;
    std::vector<std::uint8_t> faceDrawn;
};

// Starts from the scene's projected vertices.
ReferenceFrame RenderReference(const SceneRecord& scene, RenderLevel level);
