// The frame buffer of the 3D view, and drawing a whole frame into it.
#pragma once

#include "scene/preferences.h"
#include "scene/scene.h"

// The level of the next frame: the still level, or the move level during a drag.
inline RenderLevel g_RenderLevel = RenderLevel::SmoothBumped;

// The wire frame is drawn on the window, not into the frame buffer.
constexpr bool IsWireFrame(RenderLevel level) {
    return level <= RenderLevel::WireFrame;
}

// Only these levels show paint and can be picked.
constexpr bool IsTextured(RenderLevel level) {
    return level >= RenderLevel::FlatTextured && level <= RenderLevel::SmoothBumped;
}

// Makes a cleared frame buffer of viewWidth by viewHeight. It is empty when no image can have that size, and when the
// frame does not fit in the memory left: then the result is false.
bool ResizeFrameBuffer(SceneRecord& scene);

// Fills the pixels with the background grey and empties the z-buffer.
void ClearFrameBuffer(SceneRecord& scene);

// Projects the vertices and, unless g_RenderLevel is the wire frame, clears the frame buffer and fills it at that
// level. The scene may be empty.
void RenderFrame(SceneRecord& scene);
