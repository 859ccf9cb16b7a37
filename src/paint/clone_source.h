// Where the clone and texture-paint dabs take their texels from.
#pragma once

#include "scene/map_type.h"

struct CloneSource {
    static constexpr int kNone = 0;
    static constexpr int kPaintImages = -1;  // the images of the current bitmap paint

    int sourceMaterial = kNone;
    int sourceX = 0;  // texels
    int sourceY = 0;
    bool offsetPending = false;  // the next dab fixes the offset between itself and the source
    MapFlags mapFlags = kAllMaps;

    void Set(int material, int x, int y);
};

extern CloneSource g_CloneSource;

// From the source point to the first dab after it was set, in texels. Later strokes keep it.
inline int g_CloneOffsetX = 0;
inline int g_CloneOffsetY = 0;
