/*
 * Checks the flattening of a material's layer stacks into the composites that are shown. Each test
 * builds a small material, changes its layers, runs the compositor over a rectangle and reads the
 * composites back. The expected values come from a plain per-byte blend or from sums worked out by
 * hand. Later calls in a test build on the composites that earlier ones left, so their order
 * matters.
 */
#include "render/compositor.h"

#include "support/program_test.h"
#include "support/test_scenes.h"

namespace {

using testing::ElementsAre;

class CompositorTest : public ProgramTest {
protected:
    // The seed moves on for every fill, so no image or alpha repeats another and a mix-up of
    // layers shows.
    void AddNoisyLayer(MapType type) {
        AddLayer(material, type, 0, 0);
        FillWithNoise(material.CurrentImage(type), ++seed_);
        FillWithNoise(material.CurrentAlpha(type), ++seed_);
    }

    // The stack flattened by the rule as it is usually written.
    CDIB Flattened(MapType type, int start) const {
        const LayerStack& stack = material.layers[type];
        // Layer 0 only lends its size here: each of its bytes is overwritten, and the blend begins
        // with layer 1.
        CDIB flat = stack.images[0];
        for (int y = 0; y < flat.height(); ++y) {
            for (int byte = 0; byte < flat.width() * flat.BytesPerTexel(); ++byte) {
                int value = start;
                for (int layer = 1; layer < stack.layerCount(); ++layer) {
                    const int alpha = stack.alphas[layer].Row(y)[byte / flat.BytesPerTexel()];
                    // Alpha 255 gives the layer's byte exactly, as 256 / 256 of the difference.
                    // The shift rounds down, so even alpha 0 can lower a value by one: from 128
                    // towards 0 it adds -128 >> 8 = -1.
                    value += ((alpha + 1) * (stack.images[layer].Row(y)[byte] - value)) >> 8;
                }
                flat.Row(y)[byte] = static_cast<std::uint8_t>(value);
            }
        }
        return flat;
    }

    // The last byte of each texel in a row of the composite.
    std::vector<int> Shown(MapType type, int y = 0) const {
        const CDIB& image = material.Composite(type);
        std::vector<int> row;
        // The byte before texel x is the last one of texel x - 1, however many bytes a texel has.
        for (int x = 1; x <= image.width(); ++x) row.push_back(image.Texel(x, y)[-1]);
        return row;
    }

    MaterialRecord material;

private:
    unsigned seed_ = 0;
};

TEST_F(CompositorTest, FlattensEveryStackFromItsStartValue) {
    MakePaintable(material, 4099, 3, {});
    for (const int newLayers : {0, 1, 3}) {
        for (const MapType type : kMapTypes) {
            // The layers add up over the rounds: 0, 1 and then 4 added to each stack.
            for (int layer = 0; layer < newLayers; ++layer) AddNoisyLayer(type);
        }
        CompositeLayers(material.LayerBounds(), material);
        for (const MapType type : kMapTypes) {
            const int start = type == MapType::Colour || type == MapType::Bump ? 128 : 0;
            EXPECT_TRUE(material.Composite(type) == Flattened(type, start)) << MapInfo(type).name;
        }
    }
}

TEST_F(CompositorTest, ARectangleWrapsRoundTheMapAndTouchesNothingElse) {
    MakePaintable(material, 6, 3);
    material.CurrentImage(MapType::Shininess).Fill(9);
    // Both corners are included. Modulo the width of 6, columns -14 to -11 are 4, 5, 0 and 1;
    // modulo the height of 3, rows 2 and 3 are 2 and 0.
    CompositeLayers({QPoint(-14, 2), QPoint(-11, 3)}, material);
    EXPECT_THAT(Shown(MapType::Shininess, 0), ElementsAre(9, 9, 0, 0, 9, 9));
    EXPECT_THAT(Shown(MapType::Shininess, 1), testing::Each(0));
    EXPECT_THAT(Shown(MapType::Shininess, 2), ElementsAre(9, 9, 0, 0, 9, 9));

    // The width of this rectangle does not fit in an int, yet it must cover the row once.
    CompositeLayers({QPoint(INT32_MIN, 1), QPoint(INT32_MAX, 1)}, material);
    EXPECT_THAT(Shown(MapType::Shininess, 1), testing::Each(9));
}

TEST_F(CompositorTest, ALayerOnTheObjectShowsAloneOverBlack) {
    MakePaintable(material, 2, 1);
    AddLayer(material, MapType::Colour, 240, 63);
    AddLayer(material, MapType::Bump, 100, 127);
    material.renderLayerOnObject = true;
    // Over black, the colour layer gives 64 × 240 >> 8 = 60 and the bump layer 128 × 100 >> 8 =
    // 50. Either one is shown through the colour composite, while the others are black.
    for (const auto& [type, grey] : {std::pair(MapType::Colour, 60), std::pair(MapType::Bump, 50)}) {
        material.renderLayerType = type;
        material.Composite(MapType::Colour).Fill(1);
        CompositeLayers(material.LayerBounds(), material);
        EXPECT_EQ(material.Composite(MapType::Colour).AsQImage().pixel(1, 0), qRgb(grey, grey, grey));
        EXPECT_THAT(Shown(MapType::Bump), ElementsAre(0, 0));
        EXPECT_THAT(Shown(MapType::Opacity), ElementsAre(0, 0));
    }

    // The true composite is still to be had, even into one of the layers.
    CDIB& base = material.layers[MapType::Bump].images[kBaseLayer];
    // The target is itself a layer of the stack being read. From the start value, 128 + (128 ×
    // (100 - 128) >> 8) = 114.
    CompositeStack(material, MapType::Bump, base);
    EXPECT_EQ(*base.Texel(1, 0), 114);

    // With the composite as the current layer of the type on show, no single layer is left to show
    // alone, so the colours blend in full again: 128 + (64 × 112 >> 8) = 156.
    material.currentLayer[MapType::Bump] = kCompositeLayer;
    CompositeLayers(material.LayerBounds(), material);
    EXPECT_THAT(Shown(MapType::Colour), ElementsAre(156, 156));
}

TEST_F(CompositorTest, AHoveringRunLiesBetweenTheCurrentLayerAndTheOnesAbove) {
    MakePaintable(material, 4, 2);
    AddLayer(material, MapType::Colour, 0, 127);
    material.currentLayer[MapType::Colour] = kBaseLayer;
    CompositeLayers(material.LayerBounds(), material);

    const std::array<std::uint8_t, 9> values = {0, 0, 200, 0, 0, 228, 0, 0, 20};
    const std::array<std::uint8_t, 3> alphas = {255, 127, 255};
    // The run starts at (-1, -1) and wraps to columns 3, 0 and 1 of row 1. In column 0 it turns
    // the base's 128 into 128 + (128 × 100 >> 8) = 178, which the half-opaque black layer above
    // lowers to 89. Column 2 is not in the run and shows 128 halved.
    const HoveringRun run{{-1, -1}, values, alphas};
    CompositeHoveringRun(run, material, MapType::Colour);
    EXPECT_THAT(Shown(MapType::Colour, 1), ElementsAre(89, 10, 64, 100));

    material.renderLayerOnObject = true;
    CompositeLayers(material.LayerBounds(), material);
    CompositeHoveringRun(run, material, MapType::Colour);
    CompositeHoveringRun({{0, 1}, alphas, alphas}, material, MapType::Bump);
    // Without the layer above, the same sums stop before the halving.
    EXPECT_THAT(Shown(MapType::Colour, 1), ElementsAre(178, 20, 128, 200));
    EXPECT_THAT(Shown(MapType::Bump, 1), testing::Each(0));
}

}  // namespace
