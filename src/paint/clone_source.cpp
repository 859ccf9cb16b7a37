/*
 * Stores a new source point and has the next dab fix the offset again.
 */
#include "paint/clone_source.h"

CloneSource g_CloneSource;

void CloneSource::Set(int material, int x, int y) {
    sourceMaterial = material;
    sourceX = x;
    sourceY = y;
    offsetPending = true;
}
