// Drawing a frame of a rotation drag, and building the normals after a load.
#include "render/frame.h"
#include "render/normals.h"
#include "sphere_scene.h"
#include "workload.h"

namespace {

auto Frames(RenderLevel level, int segments) {
    return [=](benchmark::State& state) {
        LoadSphereScene(segments);
        // Must follow LoadSphereScene, which sets the level to SmoothBumped itself.
        g_RenderLevel = level;
        TimeEach(state, 51, [](int) {
            // Turns the model before each frame, so that no frame repeats the view of the one
            // before.
            g_Scene.rotY += 10;
            RenderFrame(g_Scene);
        });
    };
}

auto Normals(int segments) {
    return [=](benchmark::State& state) {
        LoadSphereScene(segments);
        // The scene already has its normals from LoadSphereScene; each run builds them again over
        // the same mesh.
        TimeEach(state, 11, [](int) { BuildNormals(g_Scene, false); });
    };
}

// Each call returns a workload that holds its own copies of the level and the segment count, so
// the entries do not affect one another.
const bool kAdded = AddWorkload("frame_smooth", Frames(RenderLevel::SmoothTextured, kSphereSegments)) &&
                    AddWorkload("frame_bumped", Frames(RenderLevel::SmoothBumped, kSphereSegments)) &&
                    AddWorkload("frame_bumped_1m", Frames(RenderLevel::SmoothBumped, kFineSphereSegments)) &&
                    AddWorkload("normals", Normals(kSphereSegments)) &&
                    AddWorkload("normals_1m", Normals(kFineSphereSegments));

}  // namespace
