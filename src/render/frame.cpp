#include "render/frame.h"

#include <algorithm>
#include <memory>

#include "render/last_frame.h"
#include "render/projection.h"
#include "render/scene_raster.h"
#include "render/shading.h"

namespace {

std::unique_ptr<LastFrame> g_LastFrame;

}  // namespace

void ResizeFrameBuffer(SceneRecord& scene) {
    g_LastFrame.reset();
    if (scene.frameBuffer.CreateFrameBuffer(scene.viewWidth, scene.viewHeight)) ClearFrameBuffer(scene);
}

void ClearFrameBuffer(SceneRecord& scene) {
    g_LastFrame.reset();
    CDIB& frame = scene.frameBuffer;
    frame.Fill(g_BackgroundColour);
    std::fill_n(frame.zBuffer(), std::ptrdiff_t{frame.width()} * frame.height(), kEmptyDepth);
}

void RenderFrame(SceneRecord& scene) {
    g_LastFrame.reset();
    TransformVertices(scene);
    std::ranges::fill(scene.faceDrawn, 0);
    if (IsWireFrame(g_RenderLevel)) return;

    ClearFrameBuffer(scene);
    const FrameStyle style{g_RenderLevel, Lighting(scene), g_ForceTwoSided != 0};
    RasteriseScene(scene, style, scene.frameBuffer.zBuffer(), [&](int material, Fragments fragments) {
        ShadeFragments(fragments, scene.materials[material], style, scene.frameBuffer);
    });
    if (IsTextured(style.level)) g_LastFrame = std::make_unique<LastFrame>(LastFrame{scene.generation, style});
}

LastFrame* LastTexturedFrame(const SceneRecord& scene) {
    return g_LastFrame && g_LastFrame->generation == scene.generation ? g_LastFrame.get() : nullptr;
}
