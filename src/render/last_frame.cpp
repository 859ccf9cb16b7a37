#include "render/last_frame.h"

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

const FaceGrid& LastFrame::FacesOnScreen(const SceneRecord& scene) {
    if (!faces_) faces_.emplace(scene);
    return *faces_;
}

const FragmentIndex& LastFrame::FragmentsOf(SceneRecord& scene, int material) {
    if (!fragments_.Covers(material, scene.materials[material].LayerBounds().size())) fragments_.Build(scene, *style_);
    return fragments_;
}
