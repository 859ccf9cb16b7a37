/*
 * Keeps the style and scene generation of the last complete frame, and builds its two indexes on
 * demand. Forget drops the style, which makes ShowsPaintOf false until the next Remember.
 */
#include "render/last_frame.h"

#include "platform/memory.h"
#include "render/frame.h"

void LastFrame::Forget() {
    style_.reset();
    faces_.reset();
    fragments_.Clear();
}

void LastFrame::Remember(const SceneRecord& scene, const FrameStyle& style) {
    Forget();
    generation_ = scene.generation;
    style_ = style;
}

bool LastFrame::ShowsPaintOf(const SceneRecord& scene) const {
    return style_ && IsTextured(style_->level) && generation_ == scene.generation;
}

void LastFrame::ForEachFaceAround(const SceneRecord& scene, QPoint pixel, const FaceGrid::Visit& visit) {
    // Left empty when it does not fit.
    if (!faces_) static_cast<void>(TryAllocate([&] { faces_.emplace(scene); }));
    faces_ ? faces_->ForEachAround(scene, pixel, visit) : FaceGrid::ForEachAroundWithoutGrid(scene, pixel, visit);
}

// One Build files the fragments of all paintable materials, so it is repeated only after Forget, a
// failure or a change of map size.
const FragmentIndex* LastFrame::FragmentsOf(SceneRecord& scene, int material) {
    const bool covered = fragments_.Covers(material, scene.materials[material].LayerBounds().size());
    return covered || fragments_.Build(scene, *style_) ? &fragments_ : nullptr;
}
