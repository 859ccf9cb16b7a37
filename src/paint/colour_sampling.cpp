/*
 * Finds the texel under a texture position in the material's colour composite and makes it the
 * foreground or background colour of g_PaintState.
 */
#include "paint/colour_sampling.h"

#include "library/paint_state.h"
#include "scene/scene.h"

namespace {

void PickColour(PaintColour& colour, TexturePosition position, const MaterialRecord& material) {
    const QPoint at = TexelAt(position, material);
    const std::uint8_t* texel = material.Composite(MapType::Colour).Texel(at.x(), at.y());
    // Blue is stored first, hence the falling indices. The old colour's strength is read before
    // the assignment replaces it.
    colour = MakeColour(texel[2], texel[1], texel[0], StrengthOf(colour));
}

}  // namespace

void PickForeground(TexturePosition position, int material) {
    PickColour(g_PaintState.foreground, position, g_Scene.materials[material]);
}

void PickBackground(TexturePosition position, int material) {
    PickColour(g_PaintState.background, position, g_Scene.materials[material]);
}
