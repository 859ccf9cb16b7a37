// What picking and the refresh know about the frame on screen.
#pragma once

#include <cstdint>
#include <optional>

#include "render/face_grid.h"
#include "render/fragment.h"
#include "render/fragment_index.h"
#include "scene/scene.h"

// The indexes are made when first needed, so that turning the model never pays for them.
struct LastFrame {
    std::uint64_t generation;  // of the scene that it shows
    FrameStyle style;
    std::optional<FaceGrid> faces;
    std::optional<FragmentIndex> fragments;
};

// Null unless the frame buffer holds a textured frame of this scene.
LastFrame* LastTexturedFrame(const SceneRecord& scene);
