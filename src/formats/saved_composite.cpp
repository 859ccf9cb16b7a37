#include "formats/saved_composite.h"

#include "render/compositor.h"

const CDIB* CompositeToSave(const MaterialRecord& material, MapType type, CDIB& scratch) {
    if (!material.renderLayerOnObject) return &material.Composite(type);
    if (!scratch.Create(material.layerWidth, material.layerHeight, MapInfo(type).bitsPerPixel)) return nullptr;
    CompositeStack(material, type, scratch);
    return &scratch;
}
