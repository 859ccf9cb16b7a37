/*
 * Checks the operations that change a whole layer: turns, inversion, colour reduction, and
 * brightness with contrast. Expected results are written as functions of an upright pixel, and
 * Plane turns such a function into a stored plane, so a result that is mirrored or upside down
 * does not compare equal. Operations work in place on the planes they are given, and return false
 * and leave a message when memory runs out. The preview of an adjustment is compared as a picture
 * instead.
 */
#include "paint/image_operations.h"

#include "paint/brightness_contrast.h"
#include "scene/dib_files.h"
#include "support/memory_left.h"
#include "support/program_test.h"
#include "support/test_pictures.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using ImageOperations = ProgramTest;

// The check is an expectation because an assertion cannot be used in a function that returns a
// value.
CDIB Plane(const std::function<QRgb(int, int)>& colourAt, int bitsPerPixel, QSize size = {7, 7}) {
    CDIB plane;
    EXPECT_TRUE(ImgGetDib(MakePicture(colourAt, QImage::Format_BGR888, size), bitsPerPixel, plane));
    return plane;
}

TEST_F(ImageOperations, ImageAndAlphaTurnAsTheUserSeesThem) {
    // Where the pixel at (x, y) of the result comes from.
    const std::pair<Turn, QPoint (*)(int, int)> cases[] = {
        {Turn::FlipHorizontal, [](int x, int y) { return QPoint(6 - x, y); }},
        {Turn::FlipVertical, [](int x, int y) { return QPoint(x, 6 - y); }},
        {Turn::Clockwise, [](int x, int y) { return QPoint(y, 6 - x); }},
        {Turn::Half, [](int x, int y) { return QPoint(6 - x, 6 - y); }},
        {Turn::Anticlockwise, [](int x, int y) { return QPoint(6 - y, x); }},
    };
    for (const auto& test : cases) {
        const auto turned = [&](auto colourAt) {
            // The inner function copies what it uses, since it is called after the outer one has
            // returned and its parameter is gone.
            return [=](int x, int y) { return colourAt(test.second(x, y).x(), test.second(x, y).y()); };
        };
        CDIB image = Plane(TestColour, 24);
        CDIB alpha = Plane(TestGrey, 8);
        ASSERT_TRUE(TurnLayer(image, alpha, test.first));
        EXPECT_TRUE(image == Plane(turned(TestColour), 24)) << static_cast<int>(test.first);
        EXPECT_TRUE(alpha == Plane(turned(TestGrey), 8)) << static_cast<int>(test.first);
    }
}

TEST_F(ImageOperations, AQuarterTurnOfAWideLayerKeepsItsSizeAndItsOpacity) {
    const CDIB opaque = Plane([](int, int) { return Grey(255); }, 8, {32, 16});
    CDIB alpha = opaque;
    CDIB image = Plane([](int x, int) { return Grey(x < 16 ? 200 : 40); }, 24, {32, 16});
    ASSERT_TRUE(TurnLayer(image, alpha, Turn::Clockwise));
    // The turned picture is stretched back to 32 x 16, and no gap or faded edge may show in the
    // alpha.
    EXPECT_TRUE(alpha == opaque);
    ASSERT_EQ(image.Bounds(), opaque.Bounds());
    // A clockwise turn takes the light left half to the top and the dark right half to the bottom.
    EXPECT_EQ(ImgFromBitmap(image).pixel(31, 0), Grey(200));
    EXPECT_EQ(ImgFromBitmap(image).pixel(0, 15), Grey(40));
}

TEST_F(ImageOperations, InvertAndReductionsKeepALayerUprightAndAtItsDepth) {
    for (const int depth : {8, 24}) {
        CDIB image = Plane(TestGrey, depth);
        ASSERT_TRUE(InvertLayer(image));
        // Across 7 x 7 pixels this runs from 5 to 113, so nothing is cut off. The unequal steps in
        // x and y would give a flipped result away.
        const auto inverted = [](int x, int y) { return 5 + 7 * x + 11 * y; };
        EXPECT_TRUE(image == Plane([&](int x, int y) { return Grey(inverted(x, y)); }, depth));

        image = Plane([](int x, int y) { return Grey(x > 2 * y ? 220 : 30); }, depth);
        ASSERT_TRUE(ReduceLayerColours(image, ColourReduction::Monochrome));
        EXPECT_TRUE(image == Plane([](int x, int y) { return Grey(x > 2 * y ? 255 : 0); }, depth));
    }
}

// The planes are copied for the imaging library first, so too little memory for that copy tells of memory, whatever
// the operation.
TEST_F(ImageOperations, WithoutMemoryEachOperationSaysSoAndChangesNothing) {
    // The operations that take no alpha are wrapped to the same form, and must leave the alpha
    // alone as well.
    const std::function<bool(CDIB&, CDIB&)> operations[] = {
        [](CDIB& image, CDIB& alpha) { return TurnLayer(image, alpha, Turn::FlipHorizontal); },
        [](CDIB& image, CDIB& alpha) { return TurnLayer(image, alpha, Turn::FlipVertical); },
        [](CDIB& image, CDIB& alpha) { return TurnLayer(image, alpha, Turn::Clockwise); },
        [](CDIB& image, CDIB& alpha) { return TurnLayer(image, alpha, Turn::Half); },
        [](CDIB& image, CDIB& alpha) { return TurnLayer(image, alpha, Turn::Anticlockwise); },
        [](CDIB& image, CDIB&) { return InvertLayer(image); },
        [](CDIB& image, CDIB&) { return ReduceLayerColours(image, ColourReduction::Colours16); },
        [](CDIB& image, CDIB&) { return ReduceLayerColours(image, ColourReduction::Greys256); },
    };
    for (const auto& operation : operations) {
        CDIB image = Plane(TestColour, 24);
        CDIB alpha = Plane(TestGrey, 8);
        {
            // Nothing is left above the reserve while the operation runs. The planes are made
            // before this scope and compared after it, when memory is free again.
            const MemoryLeft memory(kMemoryReserve);
            EXPECT_FALSE(operation(image, alpha));
        }
        EXPECT_TRUE(image == Plane(TestColour, 24));
        EXPECT_TRUE(alpha == Plane(TestGrey, 8));
        // Taking the messages also empties the list for the next operation.
        EXPECT_THAT(std::exchange(user.messages, {}), ElementsAre(kOutOfMemoryText));
    }
}

TEST_F(ImageOperations, BrightnessAndContrastFollowTheirFormula) {
    const struct {
        BrightnessContrast adjustment;
        std::vector<std::uint8_t> texel, adjusted;
    } cases[] = {
        {{127, 0}, {200}, {255}},
        {{0, -127}, {0}, {127}},
        {{-10, 63}, {100}, {71}},  // the shift rounds -18.7 down
        {{0, 127}, {10, 20, 30}, {0, 0, 0}},
        {{20, 64}, {100, 150, 240}, {147, 197, 255}},
        {{-100, -127}, {0, 0, 1}, {125, 125, 126}},  // the mean of -99.7 is cut to -99
    };
    // Brightness is added to each byte first. Then the mean of the texel's bytes, less 128, is
    // multiplied by the contrast and shifted right by 7, and that one amount goes to each byte.
    // With {20, 64} the bytes become 120, 170 and 260 with the mean 183; 55 x 64 >> 7 = 27 makes
    // them 147, 197 and 287, cut to 255. The limits apply at the end: in the last case -100 must
    // survive as it is, so that adding 225 gives 125.
    for (const auto& test : cases) {
        CDIB image;
        ASSERT_TRUE(image.Create(2, 2, 8 * static_cast<int>(test.texel.size())));
        std::ranges::copy(test.texel, image.Texel(1, 1));
        AdjustLayer(image, test.adjustment);
        EXPECT_THAT(test.adjusted, ElementsAreArray(image.Texel(1, 1), test.texel.size()));
    }
}

TEST_F(ImageOperations, ThePreviewIsUprightAndAdjustedOverSmallCheckers) {
    const CDIB image = Plane([](int x, int y) { return Grey(10 * y + x); }, 8, {32, 16});
    const CDIB alpha = Plane([](int x, int) { return Grey(x < 16 ? 255 : 0); }, 8, {32, 16});
    // At half size, every second stored row is taken from the bottom up, so upright row y shows
    // row 2y + 1. The right half is transparent: its checkers of 255 and 190 lose 1 in the blend's
    // shift, and the brightness of 5 does not touch them.
    const auto expected = [](int x, int y) {
        return Grey(x < 8 ? 10 * (2 * y + 1) + 2 * x + 5 : (x ^ y) & 4 ? 254 : 189);
    };
    EXPECT_EQ(LargestDifference(AdjustmentPreview(image, alpha, {16, 8}, true).Render({5, 0}),
                                MakePicture(expected, QImage::Format_BGR888, {16, 8})),
              0);
}

}  // namespace
