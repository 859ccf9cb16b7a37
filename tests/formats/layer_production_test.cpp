/*
 * Checks how ProduceLayers turns the maps of each material into layer stacks, and what it asks on
 * the way. A test makes bare materials, gives some of them small maps with known bytes, scripts
 * the answers and compares the resulting texels one by one. Maps of one size need no question,
 * differing sizes bring up the size question, and a material without maps brings up the bitmap
 * question. The last two tests check that a cancelled or failed run leaves no material paintable.
 */
#include "formats/layer_production.h"

#include "formats/format_test.h"
#include "support/memory_left.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using enum MapType;
using LayerProductionTest = FormatTest;

// The bytes are repeated until the map is full.
void GiveMap(int material, MapType type, QSize size, int bitsPerPixel, const std::vector<int>& bytes) {
    CDIB& map = g_Scene.materials[material].Slot(type).mapImage;
    ASSERT_TRUE(map.Create(size.width(), size.height(), bitsPerPixel));
    std::size_t next = 0;
    for (int y = 0; y < map.height(); ++y) {
        // The count runs on from row to row, so {1, 2, 3, 4, 5, 6} in a map of 3 x 2 gives the
        // rows 1 2 3 and 4 5 6.
        std::generate(map.Row(y), map.Texel(map.width(), y), [&] { return bytes[next++ % bytes.size()]; });
    }
}

TEST_F(LayerProductionTest, MapsOfOneSizeBecomeBaseLayersUnasked) {
    MakeMaterials(1);
    // The map has three bytes a texel and the layer one, their mean rounded down: 62 / 3 gives 20
    // and 764 / 3 gives 254.
    GiveMap(1, Opacity, {2, 1}, 24, {10, 20, 32, 255, 255, 254});
    GiveMap(1, Shininess, {2, 1}, 8, {7, 9});
    ASSERT_TRUE(ProduceLayers(g_Scene, questions));

    const MaterialRecord& material = g_Scene.materials[1];
    EXPECT_TRUE(material.paintable);
    // In the order colour, bump, opacity, self-illumination, shininess. The two with a map have
    // their base layer 1 as current, and the others only the composite, 0.
    EXPECT_THAT(material.currentLayer.values, ElementsAre(0, 0, 1, 0, 1));
    // Without a map, colour and bump composites are a middle grey of 128 and self-illumination is
    // 0.
    EXPECT_THAT(TexelBytes(material.Composite(Colour)), ElementsAre(128, 128, 128, 128, 128, 128));
    EXPECT_THAT(TexelBytes(material.Composite(Bump)), ElementsAre(128, 128));
    EXPECT_THAT(TexelBytes(material.Composite(SelfIllum)), ElementsAre(0, 0));
    EXPECT_THAT(TexelBytes(material.Composite(Opacity)), ElementsAre(20, 254));
    EXPECT_THAT(TexelBytes(material.CurrentImage(Opacity)), ElementsAre(20, 254));
    EXPECT_THAT(TexelBytes(material.CurrentImage(Shininess)), ElementsAre(7, 9));
    EXPECT_THAT(TexelBytes(material.CurrentAlpha(Opacity)), ElementsAre(255, 255));
    EXPECT_THAT(material.layers[Opacity].layerNames, ElementsAre("Renderer Layer (view only)", "Opacity Base Layer"));
    EXPECT_EQ(material.layers[Colour].layerCount(), 1);
    // The map is released once its texels are in the layer.
    EXPECT_FALSE(material.Slot(Opacity).mapLoaded());
    // Both maps are 2 x 1, so there is nothing to decide.
    EXPECT_THAT(questions.size.proposals, IsEmpty());
    EXPECT_THAT(questions.bitmap.proposals, IsEmpty());
}

TEST_F(LayerProductionTest, MapsOfOtherSizesArePlacedAsChosen) {
    using enum MapPlacement;
    MakeMaterials(2);
    GiveMap(1, Colour, {1, 5}, 8, {77});
    GiveMap(1, Bump, {2, 1}, 8, {1, 2});
    GiveMap(1, Opacity, {3, 2}, 8, {1, 2, 3, 4, 5, 6});
    GiveMap(1, SelfIllum, {8, 1}, 8, {1, 2, 3, 4, 5, 6, 7, 8});
    GiveMap(1, Shininess, {8, 3}, 8, {10, 30, 100, 200, 0, 0, 50, 52});
    // The second material also has maps of two sizes, so it asks a second question, for which the
    // script has no answer left.
    GiveMap(2, Bump, {2, 2}, 8, {0});
    GiveMap(2, Colour, {2, 3}, 8, {0});
    // In the order of the map types, so opacity is tiled and bump and self-illumination are placed
    // as decals.
    const PerMap<MapPlacement> placements = {{Scale, Decal, Tile, Decal, Scale}};
    questions.size.answers = {TexturemapSizeChoice{{4, 3}, placements}};
    ASSERT_TRUE(ProduceLayers(g_Scene, questions));

    const MaterialRecord& material = g_Scene.materials[1];
    EXPECT_EQ(material.LayerBounds(), QRect(0, 0, 4, 3));
    // The texels are 4 x 3 with three bytes each, 36 in all, as the grey map fills a colour layer.
    EXPECT_EQ(TexelBytes(material.CurrentImage(Colour)), std::vector(36, 77));
    // A decal is centred: (4 - 2) / 2 = 1 column and (3 - 1) / 2 = 1 row in. The rest keeps the
    // grey of an empty bump map.
    EXPECT_THAT(TexelBytes(material.CurrentImage(Bump)),
                ElementsAre(128, 128, 128, 128, 128, 1, 2, 128, 128, 128, 128, 128));
    // Tiling starts at the first texel and wraps, so column 4 repeats column 1 and row 3 repeats
    // row 1.
    EXPECT_THAT(TexelBytes(material.CurrentImage(Opacity)), ElementsAre(1, 2, 3, 1, 4, 5, 6, 4, 1, 2, 3, 1));
    // A decal wider than the layer is cut on both sides: of 8 texels the middle 4 remain, in the
    // middle row.
    EXPECT_THAT(TexelBytes(material.CurrentImage(SelfIllum)), ElementsAre(0, 0, 0, 0, 3, 4, 5, 6, 0, 0, 0, 0));
    // Halving the width averages neighbours: 10 and 30 give 20, 100 and 200 give 150, 50 and 52
    // give 51.
    EXPECT_THAT(TexelBytes(material.CurrentImage(Shininess)),
                ElementsAre(20, 150, 0, 51, 20, 150, 0, 51, 20, 150, 0, 51));

    ASSERT_EQ(questions.size.proposals.size(), 2U);
    // The largest width and the largest height, which here come from different maps.
    EXPECT_EQ(questions.size.proposals[0].size, QSize(8, 5));
    EXPECT_THAT(questions.size.proposals[0].placements.values, Each(Scale));
    // The choice made for one material is proposed for the next.
    EXPECT_EQ(questions.size.proposals[1].placements, placements);
}

TEST_F(LayerProductionTest, AMaterialWithoutMapsGetsItsColourOrStaysUnpainted) {
    MakeMaterials(3);
    g_Scene.materials[1].colour = 0x010203;
    // The first material is generated at 1 x 2 and the second declined. The third finds the script
    // empty and accepts its proposal.
    questions.bitmap.answers = {BitmapTextureChoice{true, {1, 2}}, BitmapTextureChoice{false, {5, 6}}};
    ASSERT_TRUE(ProduceLayers(g_Scene, questions));

    const MaterialRecord& generated = g_Scene.materials[1];
    // The texels hold blue, green and red in that order, so 0x010203 becomes 3, 2, 1, once for
    // each of the two texels.
    EXPECT_THAT(TexelBytes(generated.Composite(Colour)), ElementsAre(3, 2, 1, 3, 2, 1));
    // The generated colour goes into a base layer as well as into the composite.
    EXPECT_EQ(generated.CurrentImage(Colour), generated.Composite(Colour));
    EXPECT_THAT(generated.currentLayer.values, ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(TexelBytes(generated.Composite(Opacity)), ElementsAre(255, 255));
    // Declining is no cancellation: this material stays without layers, and the run goes on to the
    // next.
    EXPECT_FALSE(g_Scene.materials[2].paintable);
    EXPECT_EQ(g_Scene.materials[2].layers[Colour].layerCount(), 0);
    EXPECT_EQ(questions.bitmap.proposals[0].size, QSize(300, 300));
    EXPECT_EQ(g_Scene.materials[3].LayerBounds(), QRect(0, 0, 5, 6)) << "proposed: the last size, and to generate";
}

TEST_F(LayerProductionTest, CancelAndFailureLeaveNothingPaintable) {
    // A width of 16385 is refused with a message, whereas the empty answer cancels without one.
    const std::optional<BitmapTextureChoice> tooLarge = {{true, {16385, 1}}};
    for (const auto& answer : {std::optional<BitmapTextureChoice>(), tooLarge}) {
        MakeMaterials(3);
        // The first material needs no question and the second asks one, so the run stops with work
        // done before it and the third still waiting.
        GiveMap(1, Bump, {1, 1}, 8, {0});
        GiveMap(3, Bump, {1, 1}, 8, {0});
        questions.bitmap.answers = {answer};
        EXPECT_FALSE(ProduceLayers(g_Scene, questions));
        // Layers already made are given up again, and maps not yet reached are released too.
        for (const MaterialRecord& material : g_Scene.materials) {
            EXPECT_FALSE(material.paintable || material.HasCurrentLayer(Bump) || material.Slot(Bump).mapLoaded());
            EXPECT_EQ(material.layers[Bump].layerCount(), 0);
        }
        EXPECT_EQ(user.messages.size(), answer ? 1 : 0);
    }
}

TEST_F(LayerProductionTest, LayersAreMadeOnlyInTheMemoryThatIsLeft) {
    using enum MapPlacement;
    struct Case {
        QSize size;
        std::optional<MapPlacement> bumpMap;  // of 8 x 8 texels, with a tiled opacity map; else a colour map is made
        bool fits;
    };
    // Of 2200 x 2200 texels a colour image takes 14.5 MB and a grey one 4.8 MB, the five stacks with two grey base
    // layers 53 MB of the 60 MB left. Stretching the bump map takes 44 MB more for a moment, when the colour and bump
    // composites are made: the imaging library's picture at 8 bytes a texel and ours at 1. Tiling it takes nothing
    // more. Of 2600 x 2600 texels each image fits, but the stacks take 74 MB. A colour image of 16384 x 16384 texels
    // takes 805 MB.
    const Case cases[] = {{{1024, 1024}, {}, true},
                          {{16384, 16384}, {}, false},
                          {{2200, 2200}, Tile, true},
                          {{2200, 2200}, Scale, false},
                          {{2600, 2600}, Tile, false}};
    for (const auto& [size, bumpMap, fits] : cases) {
        MakeMaterials(1);
        if (bumpMap) {
            GiveMap(1, Bump, {8, 8}, 8, {1});
            // Its size differs from the bump map's, so the size question is asked and the scripted
            // size gets used.
            GiveMap(1, Opacity, {4, 4}, 8, {1});
            PerMap<MapPlacement> placements;
            placements[Bump] = *bumpMap;
            placements[Opacity] = Tile;
            questions.size.answers = {TexturemapSizeChoice{size, placements}};
        } else {
            questions.bitmap.answers = {BitmapTextureChoice{true, size}};
        }
        // Made anew for each case, after the small maps, and it stays in force until the case has
        // been checked. Beyond the reserve there are 60 << 20 = 62914560 bytes.
        const ShrinkingMemoryLeft left(kMemoryReserve + (60 << 20));
        user.messages.clear();
        EXPECT_EQ(ProduceLayers(g_Scene, questions), fits) << size.width();
        EXPECT_EQ(g_Scene.materials[1].paintable, fits);
        // A run that fails for memory gives exactly one message, however far it got.
        EXPECT_EQ(user.messages, fits ? QStringList() : QStringList(kOutOfMemoryText));
    }
}

}  // namespace
