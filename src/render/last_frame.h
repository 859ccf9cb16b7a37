// What picking and the refresh know about the frame on screen.
#pragma once

#include <cstdint>
#include <optional>

#include "render/face_grid.h"
#include "render/fragment.h"
#include "render/fragment_index.h"
#include "scene/scene.h"

// Its indexes are made when first needed, so that turning the model never pays for them. They grow with the frame, the
// maps and the mesh: one that does not fit in the memory left is not made, and is tried again when next needed.
class LastFrame {
public:
    // The frame buffer no longer holds a frame.
    void Forget();
    // The frame buffer now holds a frame of this scene.
    void Remember(const SceneRecord& scene, const FrameStyle& style);

    // The functions below may only be called while this holds.
    bool ShowsPaintOf(const SceneRecord& scene) const;

    const FrameStyle& style() const { return *style_; }
    // Hands `visit` the faces whose screen box holds the pixel, each once, in no particular order. Without the grid of
    // them, when it does not fit, it looks at every face drawn.
    void ForEachFaceAround(const SceneRecord& scene, QPoint pixel, const FaceGrid::Visit& visit);
    // Null when it does not fit.
    const FragmentIndex* FragmentsOf(SceneRecord& scene, int material);

private:
    std::uint64_t generation_ = 0;
    std::optional<FrameStyle> style_;
    std::optional<FaceGrid> faces_;
    FragmentIndex fragments_;
};

inline LastFrame g_LastFrame;
