// Turning the projected faces of the scene into fragments.
#pragma once

#include <cstdint>
#include <functional>

#include "render/fragment.h"
#include "scene/scene.h"

// The z-buffer's value where nothing is drawn. Larger depths are nearer.
inline constexpr std::int16_t kEmptyDepth = INT16_MIN;

using FragmentSink = std::function<void(int material, Fragments fragments)>;

// Goes through the visible faces in order, and hands on in batches the fragments that pass the test of the frame's
// z-buffer, which takes their depths. Sets faceDrawn for the faces that are textured.
void RasteriseScene(SceneRecord& scene, const FrameStyle& style, const FragmentSink& sink);
