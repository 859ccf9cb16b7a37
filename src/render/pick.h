// Finding the face and the place on its map that a pixel of the last frame shows.
#pragma once

#include <optional>

#include <QPoint>

#include "scene/scene.h"
#include "scene/texture_position.h"

struct PickHit {
    int face = 0;
    TexturePosition position;  // may lie outside the map
};

// The nearest front face at `pixel` among those that the last frame textured, frozen objects aside.
std::optional<PickHit> PickFaceAtPoint(const SceneRecord& scene, QPoint pixel);
