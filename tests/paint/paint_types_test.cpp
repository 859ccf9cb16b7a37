/*
 * Pins down what a dab writes into the layers, for the paint types and for the erase, clone and
 * decal dabs, from single worked texels up to fingerprints of whole strokes. A test loads a small
 * scene, sets the global paint, brush and colours, makes dabs through ApplyDab or a sibling, and
 * reads the current layers back. Paint, brush, noise seed and random state are global, so a test
 * sets what it depends on before the first dab. The later tests cover refusals, values out of
 * range and the sampling of colours.
 */
#include <climits>

#include "paint/brush_mask.h"
#include "paint/clone_source.h"
#include "paint/colour_sampling.h"
#include "paint/dab_test.h"
#include "paint/noise_field.h"

using enum PaintType;
using testing::ElementsAre;

namespace {

class PaintTypesTest : public DabTest {
protected:
    // The colours are given as red, green, blue, while a Shade holds blue first, so this
    // foreground shows up as {30, 120, 220} and the background as {160, 90, 40} in the table
    // below.
    PaintTypesTest() {
        g_PaintState.foreground = MakeColour(220, 120, 30, 255);
        g_PaintState.background = MakeColour(40, 90, 160);
    }

    // A hash of the current layers and of how many random numbers were drawn.
    static std::uint32_t Fingerprint() {
        // Starting from the random state makes a stroke that draws one number too many or too few
        // fail even when its texels agree.
        std::uint32_t hash = g_RandomState;
        for (const MapType type : kMapTypes) {
            for (const CDIB* plane : {&Canvas().CurrentImage(type), &Canvas().CurrentAlpha(type)}) {
                for (int y = 0; y < plane->height(); ++y) {
                    for (const std::uint8_t* byte = plane->Row(y); byte != plane->Texel(plane->width(), y); ++byte)
                        hash = (hash ^ *byte) * 16777619U;
                }
            }
        }
        return hash;
    }
};

// One texel of grey 200 over grey 100, at a coverage of 128 x 255 = 32640, with a Special A of 128.
TEST_F(PaintTypesTest, OneTexelTakesItsWorkedValue) {
    // The shift rounds down for negative differences too: blue falls by 84.67, which becomes 85
    // and gives 115, while red rises by 9.96, which becomes 9 and gives 209. On an alpha of 0 the
    // old grey counts for nothing, so Default leaves the pure foreground there. Types 0 and 30
    // must come out as Default does.
    const struct {
        PaintType type;
        int alpha;
        // Multiply aims at the paint times the value below, divided by 256. Over 200, blue aims at
        // 30 x 200 >> 8 = 23 and reaches 200 - 89 = 111. Where the layer is transparent the base's
        // 100 is used instead: 30 x 100 >> 8 = 11, and 100 - 45 = 55.
        Shade expectedValue;
        int expectedAlpha;
    } cases[] = {
        {Default, 100, {115, 160, 209}, 177},  // 200 + (30 - 200) x 32640 >> 16, and 100 + 155 x 32640 >> 16
        {Default, 0, {30, 120, 220}, 127},
        {PaintType{0}, 100, {115, 160, 209}, 177},
        {PaintType{30}, 100, {115, 160, 209}, 177},
        {Darken, 100, {151, 151, 151}, 100},  // the coverage is 64 x 255
        {Darken, 0, {200, 200, 200}, 0},
        {Lighten, 100, {213, 213, 213}, 100},
        {Multiply, 100, {111, 146, 185}, 177},  // toward 23, 93, 171
        {Multiply, 0, {55, 73, 92}, 127},       // from 100 toward 11, 46, 85
        {Pointillist, 100, {150, 150, 150}, 177},
        {Chiaroscuro, 100, {160, 90, 40}, 177},
        {Inverse, 100, {155, 155, 155}, 177},
        {Halo, 100, {95, 104, 129}, 177},
        {Drybrush, 0, {143, 188, 238}, 127},  // lightened by the flat bump's 128
        {Checkers, 0, {160, 90, 40}, 127},    // the first square is a background one
        {AlphaCheckers, 100, {200, 200, 200}, 177},
        {HorizontalBands, 0, {30, 120, 220}, 127},
        {AlphaMasked, 100, {115, 160, 209}, 100},
        {AlphaIntensify, 100, {200, 200, 200}, 177},
        {AlphaRemover, 100, {200, 200, 200}, 23},
        {AlphaRemover, 255, {200, 200, 200}, 248},
        {AlphaRemover, 50, {200, 200, 200}, 1},
    };
    UsePointBrush();
    g_PaintState.foreground = WithStrength(g_PaintState.foreground, 127);
    for (const auto& [type, alpha, expectedValue, expectedAlpha] : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << " on alpha " << alpha);
        LoadSquareScene(8, 8).CurrentImage(MapType::Colour).Fill(100);
        AddLayer(Canvas(), MapType::Colour, 200, alpha);
        Paint().SpecialPaintNo = type;
        ASSERT_TRUE(ApplyDab(DabAt({3, 4})));
        EXPECT_EQ(ValueAt({3, 4}), expectedValue);
        EXPECT_EQ(AlphaAt({3, 4}), expectedAlpha);
    }
}

// Four dabs on all five maps, over every edge: once clean, and once with dirt, Wash and random tiles. The fingerprints
// come from a separate program that follows the formulas texel by texel. They pin the order of texels, maps and random
// draws, which no single texel shows.
TEST_F(PaintTypesTest, AStrokeGivesEveryTexelOfTheFormulas) {
    const struct {
        PaintType type;
        int specialA;
        std::uint32_t clean;
        // The eraser has the same value here as in clean: dirt, Wash and random tiles must neither
        // change its texels nor make it draw a random number.
        std::uint32_t dirty;
        DabFunction makeDab = ApplyDab;
    } cases[] = {
        {Default, 150, 0x79AFFAFA, 0x27EE8804},
        {Darken, 150, 0x327C171F, 0x213149A3},
        {Lighten, 150, 0xBCC8139B, 0xD75F156B},
        {Desaturate, 150, 0xFF16FC62, 0x626B8300},
        {Gradient, 150, 0x464A0780, 0x74BB7219},
        {Multiply, 150, 0x9DE11080, 0x89CD2A63},
        {Pointillist, 150, 0x143423DE, 0x15699B6D},
        {Chiaroscuro, 150, 0xC1643E8B, 0xD5478CDE},
        {Inverse, 150, 0xD31B2014, 0xCB705B29},
        {ReplacePaint, 150, 0xFC8D7592, 0x9DA6485E},
        {Checkers, 4, 0x5F34DDD1, 0x5B411BDE},
        {AlphaCheckers, 4, 0x395DD260, 0x5C8CB3F4},
        {Blur, 150, 0xC8170A76, 0x305F71A2},
        {SelfMasking, 150, 0x01021009, 0xDA88AB64},
        {Brushed, 150, 0xEC84AC2C, 0x87733F57},
        {Halo, 150, 0x7B4B362E, 0xBF847B48},
        {RandomiseLuma, 150, 0x605FB186, 0x1B500326},
        {Drybrush, 150, 0xAFC2BB21, 0x46DB8C61},
        {AlphaMasked, 150, 0xECF7276C, 0xB7DAC899},
        {AlphaIntensify, 150, 0x8250072C, 0x2EDEC61A},
        {AlphaRemover, 150, 0x6995C166, 0x4A33A9B1},
        {Rainbow, 150, 0x3823EBB8, 0x38622F04},
        {HorizontalBands, 4, 0x53B08682, 0xC58E341F},
        {VerticalBands, 4, 0x2832DF5D, 0x849B5030},
        {Spread, 150, 0x2D80EA6C, 0xFD9903AF},
        {Smudge, 150, 0x311579EC, 0x31616BA9},
        {SmudgeAndPaint, 150, 0x65E87F5E, 0xC8FAEFB9},
        {Marbled, 150, 0x77314968, 0x0D45EF68},
        {CloudEffect, 150, 0x12D28138, 0x97407996},
        {BitmapPaint, 150, 0x4A9A3C8B, 0x1D870CE5},
        {Default, 150, 0x530BB1B5, 0x530BB1B5, DabErase},
        {Default, 150, 0x8EE27FD3, 0xCB96D6D4, DabClone},
        {BitmapPaint, 150, 0x0134F86A, 0x88E8235B, DabTextureDecal},
    };
    g_PaintState.foreground = WithStrength(g_PaintState.foreground, 200);
    g_PaintState.bumpValue = 200;
    g_PaintState.selfIllumValue = 70;
    g_PaintState.opacityValue = 15;
    g_PaintState.shininessValue = 130;
    g_PaintState.bitmapPaintScale = 2.5F;
    g_NoiseSeed = 1234;
    for (const auto& stroke : cases) {
        for (const bool dirty : {false, true}) {
            // Assigning a whole record puts the fields not named here back to their defaults,
            // images included, which is why the images are given again afterwards.
            Paint() = {.WashHighlight = dirty ? WashMode::Wash : WashMode::Normal,
                       .AOELevel = 170,
                       .SpecialPaintNo = stroke.type,
                       .SpecialA = stroke.specialA,
                       .SpecialB = 100,
                       .Dirtiness = dirty ? 60 : 0,
                       .XTiling = 3,
                       .YTiling = 2,
                       .TileSequence = dirty ? TileSequence::Random : TileSequence::Sequential};
            GivePaintImages();
            LoadBusyScene(40, 36);
            g_CloneSource.Set(1, 11, 2);
            // Reset after the scene is loaded and right before the dabs, so that both runs of a
            // case start from the same random sequence.
            g_RandomState = kInitialRandomState;
            int index = 0;
            for (const QPoint texel : {QPoint(3, 5), QPoint(20, 18), QPoint(22, 19), QPoint(38, 33)})
                ASSERT_TRUE(stroke.makeDab(DabAt(texel, ++index)));
            EXPECT_EQ(Fingerprint(), dirty ? stroke.dirty : stroke.clean)
                << "case " << &stroke - cases << ", " << dirty;
        }
    }
}

TEST_F(PaintTypesTest, GradientReachesTheBackgroundAtTheLastDabOfTheBrush) {
    LoadSquareScene(8, 8);
    AddLayer(Canvas(), MapType::Colour, 7, 0);
    UsePointBrush();
    g_PaintState.foreground = MakeColour(0, 0, 0, 255);
    g_PaintState.background = MakeColour(255, 255, 255);
    Paint().SpecialPaintNo = Gradient;
    const auto paintedBy = [](int index, QPoint texel) {
        ApplyDab(DabAt(texel, index));
        return ValueAt(texel)[0];
    };

    EXPECT_EQ(paintedBy(300, {0, 0}), 255);
    Brush().NumberOfDabs = 4;
    std::vector<int> greys;
    // Dab n of 4 gives 255 x n / 4, rounded down: 63, 127, 191, 255. The fifth exceeds the brush's
    // number and paints nothing, so the layer's own 7 is read.
    for (int index = 1; index <= 5; ++index) greys.push_back(paintedBy(index, {index, 0}));
    EXPECT_THAT(greys, ElementsAre(63, 127, 191, 255, 7));

    // A library may give a brush more dabs than the editor offers. From the 256th on the ramp is at its end.
    Brush().NumberOfDabs = 300;
    greys.clear();
    // The remainder by 8 puts the four dabs on columns 7, 0, 4 and 5, so that the refused 301st is
    // read from a texel no other dab touched. 255 x 255 / 300 is 216.
    for (const int index : {255, 256, 300, 301}) greys.push_back(paintedBy(index, {index % 8, 1}));
    EXPECT_THAT(greys, ElementsAre(255 * 255 / 300, 255, 255, 7));
}

TEST_F(PaintTypesTest, WashAndHighlightShareTheirLevelAndNeedABumpLayer) {
    UsePointBrush();
    const auto paints = [](WashMode mode, std::optional<int> bump) {
        // Without a bump layer the bump is filled with 0, a value Highlight would refuse, so
        // painting then proves that the bump was not consulted.
        LoadSquareScene(4, 4).CurrentImage(MapType::Bump).Fill(bump.value_or(0));
        if (!bump) Canvas().currentLayer[MapType::Bump] = kCompositeLayer;
        Paint().WashHighlight = mode;
        ApplyDab(DabAt({1, 1}));
        return ValueAt({1, 1}) != GreyShade(128);
    };
    EXPECT_TRUE(paints(WashMode::Wash, 128));
    EXPECT_FALSE(paints(WashMode::Wash, 129));
    EXPECT_TRUE(paints(WashMode::Highlight, 128));
    EXPECT_FALSE(paints(WashMode::Highlight, 127));
    EXPECT_TRUE(paints(WashMode::Highlight, std::nullopt));
    EXPECT_FALSE(paints(WashMode{3}, 128));
}

TEST_F(PaintTypesTest, NothingMakesABaseLayerTransparent) {
    LoadSquareScene(20, 20);
    const CDIB opaque = Canvas().CurrentAlpha(MapType::Colour);
    Paint().SpecialB = 1;
    for (const PaintType type : {AlphaRemover, CloudEffect}) {
        Paint().SpecialPaintNo = type;
        ApplyDab(DabAt({10, 10}));
    }
    DabErase(DabAt({10, 10}));
    EXPECT_EQ(Canvas().CurrentAlpha(MapType::Colour), opaque);
}

TEST_F(PaintTypesTest, ARefusedDabSaysWhyAndChangesNothing) {
    const struct {
        PaintType type;
        MapType onBaseLayer;
        const char* message;
    } cases[] = {
        {SelfMasking, MapType::SelfIllum, "You can not apply Self Masking Paint to the Base Self Illumination Layer"},
        {Pointillist, MapType::Bump, "You can not apply Pointillist Paint to the Base Bump Layer"},
        {Pointillist, MapType::Shininess, "You can not apply Pointillist to the Base Shininess Layer"},
        {Chiaroscuro, MapType::Colour, "Can't paint Chiaroscuro on the base layer, please add a layer"},
        {Inverse, MapType::Opacity, "Can't paint Inverse on the Opacity base layer, please add a layer"},
        {BitmapPaint, MapType::Colour,
         "Images for paint haven't loaded.  Try deselecting this paint,  and re-selecting"},
    };
    for (const auto& [type, onBaseLayer, message] : cases) {
        LoadBusyScene(8, 8);
        Canvas().currentLayer[onBaseLayer] = kBaseLayer;
        Paint().SpecialPaintNo = type;
        // Holds the planes of the other maps as well, so a type that painted some maps before it
        // met the one it refuses would be caught.
        const std::vector<CDIB> before = AllPlanes();
        EXPECT_FALSE(ApplyDab(DabAt({4, 4})));
        EXPECT_THAT(std::exchange(user.messages, {}), ElementsAre(message));
        EXPECT_TRUE(AllPlanes() == before) << message;
    }
}

TEST_F(PaintTypesTest, ChiaroscuroPassesSilentlyOverAGreyMapOnItsBaseLayer) {
    LoadBusyScene(8, 8);
    Paint().SpecialPaintNo = Chiaroscuro;
    // The bump map is passed over and the dab still returns true, while the colour and self
    // illumination maps are painted. With the colour map on its base layer the same type refuses
    // the whole dab, as the test above has it.
    Canvas().currentLayer[MapType::Bump] = kBaseLayer;
    const CDIB bump = Canvas().CurrentImage(MapType::Bump);
    const CDIB colour = Canvas().CurrentImage(MapType::Colour);
    const CDIB glow = Canvas().CurrentImage(MapType::SelfIllum);
    EXPECT_TRUE(ApplyDab(DabAt({4, 4})));
    EXPECT_THAT(user.messages, testing::IsEmpty());
    EXPECT_TRUE(Canvas().CurrentImage(MapType::Bump) == bump);
    EXPECT_FALSE(Canvas().CurrentImage(MapType::Colour) == colour);
    EXPECT_FALSE(Canvas().CurrentImage(MapType::SelfIllum) == glow);
}

TEST_F(PaintTypesTest, CloningNeedsAMaterialWithLayersAndADecalNeedsAMapImage) {
    LoadSquareScene(8, 8);
    g_Scene.materials.emplace_back();
    // Beside the two special values, 2 is the material just added, which has no layers, and 3 lies
    // past the end of the list.
    for (const int source : {CloneSource::kNone, CloneSource::kPaintImages, 2, 3}) {
        g_CloneSource.Set(source, 0, 0);
        EXPECT_FALSE(DabClone(DabAt({4, 4})));
        EXPECT_THAT(std::exchange(user.messages, {}), ElementsAre("Please select a clone source"));
    }

    GivePaintImages();
    Paint().UseColourBitMap = Paint().UseBumpBitMap = 0;
    EXPECT_FALSE(DabTextureDecal(DabAt({4, 4})));
    EXPECT_TRUE(user.messages.value(0).startsWith("At least one of Colour"));
}

TEST_F(PaintTypesTest, SmudgeStartsAfreshOnAnotherMaterial) {
    LoadBusyScene(40, 40);
    g_Scene.materials.push_back(Canvas());
    Paint().SpecialPaintNo = Smudge;
    const std::vector<CDIB> before = AllPlanes();
    ApplyDab(DabAt({10, 10}, 1, 1));
    // The first dab on a material has nothing to smear yet. Were the texels picked up on material
    // 1 kept, this dab on its copy, material 2, would spread them.
    ApplyDab(DabAt({20, 20}, 2, 2));
    EXPECT_TRUE(AllPlanes() == before);
    ApplyDab(DabAt({22, 20}, 3, 2));
    EXPECT_FALSE(AllPlanes() == before);
}

TEST_F(PaintTypesTest, SmudgeAndPaintIgnoresThePressureOfItsFirstDab) {
    LoadSquareScene(8, 8);
    AddLayer(Canvas(), MapType::Colour, 0, 0);
    UsePointBrush();
    Paint().SpecialPaintNo = SmudgeAndPaint;
    g_Scene.tabletActive = g_Scene.pressureEnabled = true;
    g_PaintState.foreground = MakeColour(1, 2, 3, 10);
    ApplyDab(DabAt({4, 4}));
    // Full strength gives 255 x (256 x 255) >> 16 = 254. A strength of 10 would have left just 10
    // here.
    EXPECT_EQ(AlphaAt({4, 4}), 254);
    EXPECT_EQ(StrengthOf(g_PaintState.foreground), 10);
}

TEST_F(PaintTypesTest, ValuesBeyondTheirRangePaintAsTheNearestOnesWithin) {
    const auto strokeWith = [](PaintType type, int special, int dirt, int tiling, int dabs) {
        Paint() = {.SpecialPaintNo = type, .SpecialA = special, .SpecialB = special, .Dirtiness = dirt};
        Paint().XTiling = Paint().YTiling = tiling;
        Brush().NumberOfDabs = dabs;
        GivePaintImages();
        LoadBusyScene(9, 7);
        g_RandomState = kInitialRandomState;
        // INT_MAX checks that the dab's number does not overflow; its remainder by 9 is 1, so the
        // dab lands on the map.
        for (const int index : {1, 2, INT_MAX}) ApplyDab(DabAt({index % 9, 3}, index));
        return Fingerprint();
    };
    g_PaintState.bitmapPaintScale = 20;
    for (int number = 1; number <= kPaintTypeCount + 1; ++number) {
        const PaintType type = number <= kPaintTypeCount ? PaintType{number} : BitmapPaint;
        // The ranges this fixes are 0 to 255 for Special A, Special B and dirt, and 1 to 100 for
        // the tiling; a negative number of dabs acts as 0.
        EXPECT_EQ(strokeWith(type, INT_MIN, INT_MIN, INT_MIN, INT_MIN), strokeWith(type, 0, 0, 1, 0)) << number;
        EXPECT_EQ(strokeWith(type, INT_MAX, INT_MAX, INT_MAX, 255), strokeWith(type, 255, 255, 100, 255)) << number;
    }
}

TEST_F(PaintTypesTest, ABitmapTileOfNoSizePaintsNothingAndAHugeOneEnds) {
    LoadSquareScene(64, 64);
    Paint() = {.SpecialPaintNo = BitmapPaint, .XTiling = 100, .UseColourBitMap = 1, .ImagesLoaded = true};
    CDIB& image = Paint().Images[PaintImage::Colour];
    // 99 texels shared among 100 tiles give a tile of width 0. The dab still succeeds, and the
    // grey of the scene stays.
    ASSERT_TRUE(image.Create24(99, 99));
    EXPECT_TRUE(ApplyDab(DabAt({5, 5})));
    EXPECT_EQ(ValueAt({5, 5}), GreyShade(128));

    ASSERT_TRUE(image.Create24(2000, 2000));
    Paint().XTiling = 1;
    // A scale far beyond the range of an int: the dab must still finish, and one huge tile covers
    // the map as far as its last corner.
    g_PaintState.bitmapPaintScale = 1e30F;
    EXPECT_TRUE(ApplyDab(DabAt({5, 5})));
    EXPECT_EQ(Canvas().Composite(MapType::Colour).Texel(63, 63)[0], 0);
}

TEST_F(PaintTypesTest, ADabBuildsTheMaskWhenItDoesNotFitTheSize) {
    LoadSquareScene(200, 200);
    ApplyDab(DabAt({100, 100}));
    EXPECT_NE(ValueAt({100, 100}), GreyShade(128));
    EXPECT_EQ(ValueAt({140, 100}), GreyShade(128));
    // The test builds no mask after this change. The next dab has to notice that the mask is of
    // another size, and then reaches 40 texels to the right.
    g_BrushSizeIndex = 4;
    ApplyDab(DabAt({100, 100}));
    EXPECT_NE(ValueAt({140, 100}), GreyShade(128));
}

TEST_F(PaintTypesTest, RandomizeTakesTheNextRandomNumberAsTheSeed) {
    RandomizeSeed();
    EXPECT_EQ(g_NoiseSeed, 41U);  // (214013 + 2531011) >> 16
}

TEST_F(PaintTypesTest, SamplingReadsTheCompositeAndKeepsTheStrength) {
    LoadSquareScene(5, 3);
    std::ranges::copy(Shade{10, 20, 30}, Canvas().Composite(MapType::Colour).Texel(4, 2));
    g_PaintState.foreground = MakeColour(0, 0, 0, 200);
    // Positions run from 0 to 65535 across the map and wrap, so 65535 is column 65535 x 5 >> 16 =
    // 4, and -1 is taken as 65535, row 65535 x 3 >> 16 = 2.
    PickForeground({65535, -1}, 1);
    PickBackground({0, 0}, 1);
    EXPECT_EQ(g_PaintState.foreground, MakeColour(30, 20, 10, 200));
    EXPECT_EQ(g_PaintState.background, MakeColour(128, 128, 128));
}

}  // namespace
