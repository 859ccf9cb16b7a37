/*
 * Returns either the material's own composite or the caller's `scratch`, so the pointer lasts only
 * as long as the one it points into.
 */
#include "formats/saved_composite.h"

#include "render/compositor.h"

const CDIB* CompositeToSave(const MaterialRecord& material, MapType type, CDIB& scratch) {
    if (!material.renderLayerOnObject) return &material.Composite(type);
    const int bitsPerPixel = MapInfo(type).bitsPerPixel;
    if (!scratch.Create(material.layerWidth, material.layerHeight, bitsPerPixel)) return nullptr;
    CompositeStack(material, type, scratch);
    return &scratch;
}
