// Putting a texture map into a layer of another size or depth.
#pragma once

#include "formats/layer_production.h"
#include "scene/dib.h"

// Either image may be 24-bit or grey. A decal leaves the texels round it as they are. False when memory ran out.
[[nodiscard]] bool PlaceMap(const CDIB& map, MapPlacement placement, CDIB& layer);
