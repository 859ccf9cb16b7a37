/*
 * Compares the picture that the layer window shows with one worked out texel by texel.
 * ComposeDisplay takes a layer, the size of the whole zoomed picture and the part of it to draw.
 * Layers are stored from the bottom row up and shown upright, so the expected pictures and
 * rectangles convert between the two directions. The last test covers the limits of the zoom
 * itself.
 */
#include "paint/layer_display.h"

#include "paint/floater.h"
#include "paint/floater_preview.h"
#include "scene/dib_files.h"
#include "support/program_test.h"
#include "support/test_pictures.h"
#include "support/test_scenes.h"

namespace {

constexpr QSize kLayerSize(22, 18);

class LayerDisplay : public ProgramTest {
protected:
    // Image and alpha get noise from different seeds, so that one read in place of the other would
    // show.
    LayerAddress AddNoisyLayer(MapType type) {
        const LayerAddress layer{1, type, AddLayer(material, type, 0, 0)};
        FillWithNoise(layer.Image(), 1);
        FillWithNoise(layer.Alpha(), 2);
        return layer;
    }

    static QImage Whole(const LayerAddress& layer, bool alphaChecks, QSize size = kLayerSize) {
        return ComposeDisplay(layer, alphaChecks, size, QRect({}, size));
    }

    MaterialRecord& material = LoadSquareScene(kLayerSize.width(), kLayerSize.height());
};

TEST_F(LayerDisplay, ALayerStandsUprightOverBlackOrCheckersThatFollowItsStoredRows) {
    for (const MapType type : {MapType::Colour, MapType::Bump}) {
        const LayerAddress layer = AddNoisyLayer(type);
        for (const bool checks : {false, true}) {
            const auto colourAt = [&](int x, int y) {
                // The checkers follow the stored row. With 18 rows, which is no multiple of 8,
                // counting them from the top would give another pattern.
                const int row = kLayerSize.height() - 1 - y;
                const int m = !checks ? 0 : (row ^ x) & 8 ? 255 : 190;
                const auto shown = [&](int byte) {
                    const int s = layer.Image().Texel(x, row)[type == MapType::Colour ? byte : 0];
                    // An alpha of 255 gives a factor of 256 and so the exact value; an alpha of 0
                    // still moves the background by 1/256 of the difference, rounded down.
                    return m + (((s - m) * (*layer.Alpha().Texel(x, row) + 1)) >> 8);
                };
                return qRgb(shown(2), shown(1), shown(0));
            };
            EXPECT_EQ(LargestDifference(Whole(layer, checks), MakePicture(colourAt, QImage::Format_BGR888, kLayerSize)),
                      0);
        }
    }

    // The composite is shown as it is, even when checkers are asked for.
    const LayerAddress composite{1, MapType::Colour, kCompositeLayer};
    FillWithNoise(composite.Image(), 3);
    EXPECT_EQ(Whole(composite, true), ImgFromBitmap(composite.Image()));
}

TEST_F(LayerDisplay, AnyPartOfAZoomedPictureShowsTheTexelsUnderIt) {
    const LayerAddress layer = AddNoisyLayer(MapType::Colour);
    const QImage plain = Whole(layer, true);
    const QRect part(4, 2, 7, 6);
    const auto tripled = [&](int x, int y) { return plain.pixel((x + 4) / 3, (y + 2) / 3); };
    // Halving keeps the even rows as stored, counted from the bottom. Of 18 rows, these are the
    // odd ones as seen from the top.
    const auto halved = [&](int x, int y) { return plain.pixel(2 * (x + 4), 2 * (y + 2) + 1); };
    EXPECT_EQ(ComposeDisplay(layer, true, kLayerSize * 3, part), MakePicture(tripled, plain.format(), part.size()));
    EXPECT_EQ(ComposeDisplay(layer, true, kLayerSize / 2, part), MakePicture(halved, plain.format(), part.size()));
}

TEST_F(LayerDisplay, PixelsOfTexelsAreExactlyThoseThatAChangeOfThemAlters) {
    const LayerAddress layer{1, MapType::Bump, AddLayer(material, MapType::Bump, 0, 255)};
    // These are stored rows 11 to 17, the last of 18, so at full size they appear as pixel rows 0
    // to 6.
    const QRect texels(3, 11, 5, 7);
    for (int y = texels.top(); y <= texels.bottom(); ++y) std::fill_n(layer.Image().Texel(3, y), 5, 255);
    // The rectangle must match the lit pixels exactly at sizes that do not divide evenly too: too
    // small a one would leave old pixels on show after a change.
    for (const QSize size : {kLayerSize, QSize(31, 25), QSize(10, 8)}) {
        const QImage shown = Whole(layer, false, size);
        const QRect pixels = PixelsOfTexels(texels, kLayerSize, size);
        const auto lit = [&](int x, int y) { return Grey(pixels.contains(x, y) ? 255 : 0); };
        EXPECT_EQ(LargestDifference(shown, MakePicture(lit, QImage::Format_BGR888, size)), 0) << size.width();
    }
}

TEST_F(LayerDisplay, TheFloaterShowsOverTheCurrentLayerOnly) {
    const LayerAddress current{1, MapType::Colour, AddLayer(material, MapType::Colour, 10, 255)};
    FloaterPlanes planes;
    ASSERT_TRUE(planes.Create({2, 2}));
    planes.values[MapType::Colour].Fill(200);
    planes.alphas[MapType::Colour].Fill(255);
    ReplaceFloater(std::move(planes), FloaterState::Pasted);
    PlaceFloater(1, {10, 3});

    // The floater covers columns 9 and 10 and stored rows 2 and 3. At double size these are pixel
    // columns 18 to 21 and rows 28 to 31, so in this part they fill x 2 to 5 from top to bottom.
    const QImage shown = ComposeDisplay(current, false, kLayerSize * 2, {16, 28, 8, 4});
    const auto expected = [](int x, int) { return Grey(x >= 2 && x < 6 ? 200 : 10); };
    EXPECT_EQ(shown, MakePicture(expected, shown.format(), shown.size()));
    EXPECT_EQ(Whole({1, MapType::Colour, kBaseLayer}, false).pixel(10, 14), Grey(128));
}

TEST(ZoomedSize, TruncatesAndStopsBeforeASideVanishesOrOverflows) {
    EXPECT_EQ(ZoomedSize({100, 50}, kZoomInStep), QSize(142, 71));
    // One step in and one step out do not return to the same size, as both sides are cut to whole
    // numbers.
    EXPECT_EQ(ZoomedSize({100, 50}, kZoomInStep * kZoomOutStep), QSize(99, 49));
    EXPECT_EQ(ZoomedSize({100, 1}, kZoomOutStep), std::nullopt);
    // 4096 x 1,000,000 is more than a 32-bit integer can hold.
    EXPECT_EQ(ZoomedSize({4096, 1}, 1e6F), std::nullopt);
}

}  // namespace
