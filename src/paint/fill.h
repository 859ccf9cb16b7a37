// The fill tool: finds the region around a click and stamps it with the current paint.
#pragma once

#include "library/paint_state.h"
#include "scene/texture_position.h"

// Fills a paintable material from `position`, with the tolerance and the reference map of g_PaintState. Only a Border
// fill reads `boundary`.
void FillTool(FillMode mode, PaintColour boundary, TexturePosition position, int material);
