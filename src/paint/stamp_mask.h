// Painting a shape of any size, such as a filled region or a text, as a run of ordinary dabs.
#pragma once

#include "scene/dib.h"

// Paints with the current paint wherever `coverage` is not 0, as one undo step and with one refresh. `coverage` is an
// 8-bit image with the size and the row order of the material's layers.
void StampMask(const CDIB& coverage, int material);
