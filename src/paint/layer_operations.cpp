/*
 * Adds, removes, reorders and merges the layers of one map. An operation makes its checks first,
 * so a refusal leaves the stack untouched, then changes the stack and last sets the current layer
 * to match. Merging rewrites the texels of the layer that stays, so the undo records of that layer
 * are dropped with it.
 */
#include "paint/layer_operations.h"

#include <utility>

#include "paint/undo.h"
#include "platform/prompts.h"
#include "render/compositor.h"

namespace {

bool Refuse(const QString& reason) {
    TellUser(reason);
    return false;
}

// How every change but a new layer ends.
bool ContinueOnLayer(MaterialRecord& material, MapType type, LayerIndex layer) {
    material.currentLayer[type] = layer;
    material.renderLayerOnObject = false;
    return true;
}

bool MoveCurrentLayer(MaterialRecord& material, MapType type, LayerIndex place) {
    // The index has to follow, or the user would go on with the layer that took the old place.
    material.layers[type].Exchange(material.currentLayer[type], place);
    return ContinueOnLayer(material, type, place);
}

}  // namespace

bool AppendNewLayer(MaterialRecord& material, MapType type, const QString& name) {
    LayerStack& stack = material.layers[type];
    // The count before appending is the index the new layer will get.
    const LayerIndex layer = stack.layerCount();
    if (layer >= kMaxLayers) return Refuse("Cannot create more than 20 layers.");

    CDIB image;
    CDIB alpha;
    // Both planes are made before the stack is touched, so running out of memory leaves no half a
    // layer behind.
    if (!image.Create(material.layerWidth, material.layerHeight, MapInfo(type).bitsPerPixel) ||
        !alpha.Create8Grey(material.layerWidth, material.layerHeight)) {
        ReportOutOfMemory();
        return false;
    }
    // A colour layer above the base stays black.
    if (layer == kBaseLayer || type != MapType::Colour) image.Fill(MapInfo(type).neutralValue);
    if (layer == kBaseLayer) alpha.Fill(kOpaque);

    stack.Append(std::move(image), std::move(alpha), name);
    material.currentLayer[type] = layer;
    return true;
}

bool DeleteCurrentLayer(MaterialRecord& material, MapType type) {
    if (!AskUser("Do you really want to delete this layer? <No Undo>")) return false;
    if (!material.HasCurrentLayer(type)) return Refuse("Can't delete Renderer layer");

    const LayerIndex layer = material.currentLayer[type];
    material.layers[type].Remove(layer);
    // The layer beneath becomes the current one. After the base layer is deleted, the index lies
    // one below it.
    return ContinueOnLayer(material, type, layer - 1);
}

bool MoveCurrentLayerTowardBase(MaterialRecord& material, MapType type) {
    const LayerIndex layer = material.currentLayer[type];
    // The comparison takes in the base layer, which has nothing beneath it to change places with.
    if (layer <= kBaseLayer) return Refuse("Can't promote Renderer layer, or Layer 1");
    return MoveCurrentLayer(material, type, layer - 1);
}

bool MoveCurrentLayerTowardTop(MaterialRecord& material, MapType type) {
    const LayerIndex layer = material.currentLayer[type];
    // The composite is tested by itself, since it would pass the test for the top layer.
    if (layer == kCompositeLayer || layer == material.layers[type].layerCount() - 1) {
        return Refuse("Can't demote Renderer layer, or Top Layer");
    }
    return MoveCurrentLayer(material, type, layer + 1);
}

bool CollapseCurrentLayerDown(MaterialRecord& material, MapType type) {
    if (!AskUser("Do you really want to collapse this layer into the layer below? <No Undo>")) return false;
    const LayerIndex upper = material.currentLayer[type];
    if (upper <= kBaseLayer) return Refuse("Can't collapse into layer below.");

    const WaitCursor wait;
    LayerStack& stack = material.layers[type];
    const LayerIndex lower = upper - 1;
    // Merged before the upper layer is removed, since its planes are still read here. Removing it
    // leaves the index of the lower one valid.
    BlendLayerDown(stack.images[upper], stack.alphas[upper], stack.images[lower], stack.alphas[lower]);
    stack.Remove(upper);
    // The older records hold texels from before the merge, and putting them back would tear holes
    // into the merged picture.
    ForgetUndoOfLayer(stack.layerIds[lower]);
    return ContinueOnLayer(material, type, lower);
}

bool CollapseStack(MaterialRecord& material, MapType type) {
    if (!AskUser("Do you really want to collapse all the layers? <No Undo>")) return false;
    LayerStack& stack = material.layers[type];
    // A single layer has nothing to merge with; this ends without a message.
    if (stack.layerCount() <= kBaseLayer + 1) return false;

    const WaitCursor wait;
    // The composite layer will not do: it may be showing one layer alone, or a floater.
    CompositeStack(material, type, stack.images[kBaseLayer]);
    // Only after compositing, which has to see the base layer's own alpha.
    stack.alphas[kBaseLayer].Fill(kOpaque);
    // From the top down, so the indices still to come stay valid: of four layers, 3, 2 and 1 go in
    // turn.
    for (LayerIndex layer = stack.layerCount() - 1; layer > kBaseLayer; --layer) stack.Remove(layer);
    ForgetUndoOfLayer(stack.layerIds[kBaseLayer]);
    return ContinueOnLayer(material, type, kBaseLayer);
}

// The four planes must agree in width and height, and the two images in depth. Row pointers are
// fetched anew for each row, so padding at the end of a row does not matter.
void BlendLayerDown(const CDIB& upper, const CDIB& upperAlpha, CDIB& lower, CDIB& lowerAlpha) {
    const int bytesPerTexel = upper.BytesPerTexel();
    for (int y = 0; y < upper.height(); ++y) {
        const std::uint8_t* from = upper.Row(y);
        std::uint8_t* to = lower.Row(y);
        for (int x = 0; x < upper.width(); ++x) {
            const std::uint8_t alpha = upperAlpha.Row(y)[x];
            std::uint8_t& alphaBeneath = lowerAlpha.Row(y)[x];
            // Looks at the lower alpha as it was, so that is updated only after the last byte.
            // Over a transparent texel, a value of 200 stays 200 whatever its alpha; blending
            // would mix in a value that nobody could see.
            for (int byte = 0; byte < bytesPerTexel; ++byte, ++from, ++to) {
                *to = alphaBeneath == 0 ? *from : BlendOver(*to, *from, alpha);
            }
            // Moves the lower alpha towards opaque by the upper one, so a half covering layer
            // takes it about half of the way that is left.
            alphaBeneath = BlendOver(alphaBeneath, kOpaque, alpha);
        }
    }
}
