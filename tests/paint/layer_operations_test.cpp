/*
 * Checks how layers are added, moved, deleted and merged within the stack of one map. Index 0 is
 * the composite, which messages call the Renderer layer, index 1 is the base, and higher indices
 * lie above it. Operations act on the current layer and return false when they refuse or the user
 * says no. The tests queue the user's answers in user.answers beforehand and read refusals from
 * user.messages.
 */
#include "paint/layer_operations.h"

#include "paint/undo.h"
#include "render/compositor.h"
#include "support/program_test.h"
#include "support/test_scenes.h"

using testing::ElementsAre;

namespace {

class LayerOperations : public ProgramTest {
protected:
    static constexpr MapType kBump = MapType::Bump;

    // Bump layers 2 and 3 have the values 20 and 30 and the alphas 2 and 3.
    LayerOperations() {
        // The members below are initialised before this body runs, so the scene is already loaded.
        // With the composite and the base, the stack now has four layers, and the last one added
        // is current.
        AddLayer(material, kBump, 20, 2);
        AddLayer(material, kBump, 30, 3);
    }

    // Name, value and alpha are reported together, so that a layer whose parts were separated by a
    // move would show. The texel is the last one of the 5 x 3 map.
    QString Describe(LayerIndex layer) const {
        return QString("%1 %2/%3")
            .arg(stack.layerNames[layer])
            .arg(*stack.images[layer].Texel(4, 2))
            .arg(*stack.alphas[layer].Texel(4, 2));
    }

    MaterialRecord& material = LoadSquareScene(5, 3);
    // These two refer into the material, so they follow each change that an operation makes, and
    // writing to current selects a layer.
    LayerStack& stack = material.layers[kBump];
    LayerIndex& current = material.currentLayer[kBump];
};

TEST_F(LayerOperations, TheFirstNewLayerIsAnOpaqueBaseAndLaterOnesAreClear) {
    const struct {
        MapType type;
        int base, above;
    } cases[] = {{MapType::Colour, 128, 0},
                 {MapType::Bump, 128, 128},
                 {MapType::Opacity, 255, 255},
                 {MapType::SelfIllum, 0, 0},
                 {MapType::Shininess, 0, 0}};
    MakePaintable(material, 5, 3, {});
    for (const auto& [type, base, above] : cases) {
        SCOPED_TRACE(MapInfo(type).name);
        // The first round makes the base, and the second a layer above it, which ends up at index
        // 2.
        for (const auto& [value, alpha] : {std::pair(base, 255), std::pair(above, 0)}) {
            ASSERT_TRUE(AppendNewLayer(material, type, "Fresh"));
            EXPECT_EQ(material.CurrentImage(type).bitsPerPixel(), type == MapType::Colour ? 24 : 8);
            EXPECT_EQ(*material.CurrentImage(type).Texel(4, 2), value);
            EXPECT_EQ(*material.CurrentAlpha(type).Texel(4, 2), alpha);
        }
        EXPECT_EQ(material.currentLayer[type], 2);
    }
}

TEST_F(LayerOperations, AStackHoldsTwentyLayers) {
    // The count includes the composite, so 16 more layers fill the stack.
    for (int count = 4; count < 20; ++count) ASSERT_TRUE(AppendNewLayer(material, kBump, "More"));
    EXPECT_FALSE(AppendNewLayer(material, kBump, "Too many"));
    EXPECT_EQ(stack.layerCount(), 20);
    EXPECT_THAT(user.messages, ElementsAre("Cannot create more than 20 layers."));
}

TEST_F(LayerOperations, ALayerMovesWholeAndStaysCurrentUntilItIsDeleted) {
    material.renderLayerOnObject = true;
    ASSERT_TRUE(MoveCurrentLayerTowardBase(material, kBump));
    ASSERT_TRUE(MoveCurrentLayerTowardBase(material, kBump));
    EXPECT_EQ(Describe(1), "Layer 3 30/3");
    // Moving a layer also ends the display of a single layer on the object.
    EXPECT_FALSE(material.renderLayerOnObject);
    ASSERT_TRUE(MoveCurrentLayerTowardTop(material, kBump));
    EXPECT_EQ(Describe(2), "Layer 3 30/3");

    user.answers = {true};
    ASSERT_TRUE(DeleteCurrentLayer(material, kBump));
    EXPECT_EQ(stack.layerCount(), 3);
    // The layer above the deleted one drops into index 2, and the layer below becomes current.
    EXPECT_EQ(Describe(2), "Layer 2 20/2");
    EXPECT_EQ(current, 1);
}

TEST_F(LayerOperations, RefusalsAndNoChangeNothing) {
    const struct {
        bool (*operation)(MaterialRecord&, MapType);
        LayerIndex layer;
        bool answer;
        QString message;
    } cases[] = {
        {DeleteCurrentLayer, 0, true, "Can't delete Renderer layer"},
        {DeleteCurrentLayer, 2, false, ""},
        {MoveCurrentLayerTowardBase, 1, true, "Can't promote Renderer layer, or Layer 1"},
        {MoveCurrentLayerTowardTop, 0, true, "Can't demote Renderer layer, or Top Layer"},
        {MoveCurrentLayerTowardTop, 3, true, "Can't demote Renderer layer, or Top Layer"},
        {CollapseCurrentLayerDown, 1, true, "Can't collapse into layer below."},
        {CollapseCurrentLayerDown, 2, false, ""},
        {CollapseStack, 2, false, ""},
    };
    const std::vector<LayerId> ids = stack.layerIds;
    for (const auto& [operation, layer, answer, message] : cases) {
        current = layer;
        // Where a message is expected the answer is yes, so the refusal cannot come from the user.
        user.answers = {answer};
        user.messages.clear();
        EXPECT_FALSE(operation(material, kBump));
        EXPECT_EQ(user.messages.join(u'|'), message);
        // The ids show both that no layer is gone and that the order is the same.
        EXPECT_EQ(stack.layerIds, ids);
        EXPECT_EQ(current, layer);
    }

    user.answers = {true};
    EXPECT_FALSE(CollapseStack(material, MapType::Colour)) << "a base layer alone";
}

TEST_F(LayerOperations, CollapsingDownBlendsValueAndAlpha) {
    const struct {
        std::uint8_t upper, upperAlpha, lower, lowerAlpha, value, alpha;
    } cases[] = {
        {10, 255, 200, 255, 10, 255},  {10, 0, 200, 255, 199, 255},  // the shift rounds down
        {200, 0, 10, 100, 10, 100},                                  //
        {200, 127, 100, 55, 150, 155}, {77, 63, 200, 0, 77, 63},     // nothing beneath to blend with
    };
    // The upper value moves the lower one by (upper - lower) x (alpha + 1) >> 8: 10 with alpha 0
    // over 200 gives -190 >> 8 = -1, hence 199. Alpha 127 over 55 adds 200 x 128 >> 8 = 100, hence
    // 155. Over a lower alpha of 0, the upper texel is taken whole.
    for (const auto& c : cases) {
        AddLayer(material, MapType::Colour, c.lower, c.lowerAlpha);
        AddLayer(material, MapType::Colour, c.upper, c.upperAlpha);
        user.answers = {true};
        ASSERT_TRUE(CollapseCurrentLayerDown(material, MapType::Colour));
        EXPECT_EQ(material.CurrentImage(MapType::Colour).Texel(4, 2)[2], c.value);
        EXPECT_EQ(*material.CurrentAlpha(MapType::Colour).Texel(4, 2), c.alpha);
    }
    // Each case adds two layers and merges them into one, on top of the composite and the base.
    EXPECT_EQ(material.layers[MapType::Colour].layerCount(), 2 + std::ssize(cases));
}

TEST_F(LayerOperations, CollapsingAllKeepsThePictureWhateverTheObjectShows) {
    for (LayerIndex layer = 1; layer <= 3; ++layer) {
        FillWithNoise(stack.images[layer], layer);
        FillWithNoise(stack.alphas[layer], layer + 10);
    }
    CompositeLayers(material.LayerBounds(), material);
    const CDIB picture = material.Composite(kBump);
    // The composite is made again with this flag on after the picture was kept, so the collapse
    // must blend the layers itself and not rely on what the composite holds.
    material.renderLayerOnObject = true;
    CompositeLayers(material.LayerBounds(), material);

    user.answers = {true};
    ASSERT_TRUE(CollapseStack(material, kBump));
    CompositeLayers(material.LayerBounds(), material);
    EXPECT_TRUE(material.Composite(kBump) == picture);
    EXPECT_EQ(stack.layerCount(), 2);
    EXPECT_EQ(current, 1);
}

TEST_F(LayerOperations, UndoPutsNothingBackIntoAMergedLayer) {
    AllocateUndoRing();
    for (const auto collapse : {CollapseCurrentLayerDown, CollapseStack}) {
        const LayerIndex top = current;
        // The record is made with the lower layer current, because that layer is the one to be
        // merged into; then the upper one is selected again for the collapse.
        current = top - 1;
        RecordUndoRect(1, material.LayerBounds(), kAllMaps);
        FillWithNoise(stack.images[current], top);
        current = top;
        user.answers = {true};
        ASSERT_TRUE(collapse(material, kBump));
        const CDIB merged = stack.images[current];
        // The recorded texels belong to the layer as it was before the merge. Putting them back
        // would destroy part of the merged picture, so the step must leave it alone.
        UndoStep(UndoExtent::Stroke);
        EXPECT_TRUE(stack.images[current] == merged);
    }
}

}  // namespace
