// The composite that goes into a file. While Render Layer on Object is on, layer 0 holds only what the view shows.
#pragma once

#include "scene/material.h"

// All layers of the stack flattened: layer 0 itself where that is so, otherwise `scratch`. Null when memory ran out.
const CDIB* CompositeToSave(const MaterialRecord& material, MapType type, CDIB& scratch);
