/*
 * Draws the scene into its frame buffer: vertices are projected, faces rasterised into fragments,
 * and these shaded at once. Each function forgets the last frame before it touches the buffer, and
 * RenderFrame remembers the new one only when it is complete.
 */
#include "render/frame.h"

#include <algorithm>

#include "render/last_frame.h"
#include "render/projection.h"
#include "render/scene_raster.h"
#include "render/shading.h"

bool ResizeFrameBuffer(SceneRecord& scene) {
    g_LastFrame.Forget();
    if (!scene.frameBuffer.CreateFrameBuffer(scene.viewWidth, scene.viewHeight)) {
        // A size that no image can have counts as success, with an empty buffer.
        return !CDIB::IsValidSize(scene.viewWidth, scene.viewHeight);
    }
    ClearFrameBuffer(scene);
    return true;
}

void ClearFrameBuffer(SceneRecord& scene) {
    g_LastFrame.Forget();
    CDIB& frame = scene.frameBuffer;
    frame.Fill(g_BackgroundColour);
    std::fill_n(frame.zBuffer(), std::ptrdiff_t{frame.width()} * frame.height(), kEmptyDepth);
}

void RenderFrame(SceneRecord& scene) {
    g_LastFrame.Forget();
    TransformVertices(scene);
    // Done before the wire frame returns, so that no face stays marked from an earlier frame.
    std::ranges::fill(scene.faceDrawn, 0);
    if (IsWireFrame(g_RenderLevel)) return;

    ClearFrameBuffer(scene);
    const FrameStyle style{g_RenderLevel, Lighting(scene), g_ForceTwoSided != 0};
    RasteriseScene(scene, style, [&](int material, Fragments fragments) {
        ShadeFragments(fragments, scene.materials[material], style, scene.frameBuffer);
    });
    g_LastFrame.Remember(scene, style);
}
