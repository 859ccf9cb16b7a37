// A dab: one stamp of the current brush into the current layers of a material. Each function here records undo, changes
// the texels and shows the change. It returns false when it refused the dab and told the user why; the caller then ends
// its stroke, outline or fill.
#pragma once

#include "scene/texture_position.h"

struct Dab {
    int index = 1;  // within its stroke; 1 starts a new undo step
    TexturePosition position;
    int material = 0;     // a paintable material of g_Scene
    bool limited = true;  // skipped once the index is beyond the brush's number of dabs
};

// Paints with the current paint.
bool ApplyDab(const Dab& dab);
bool DabErase(const Dab& dab);
// Copies from g_CloneSource.
bool DabClone(const Dab& dab);
// Paints the current bitmap paint's images through the brush, placed by g_CloneSource.
bool DabTextureDecal(const Dab& dab);
