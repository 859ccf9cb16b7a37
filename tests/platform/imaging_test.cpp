/*
 * Checks the picture operations against results worked out texel by texel. Small pictures made
 * from a function of x and y go through an operation, and the result is compared with a picture
 * made from the transformed coordinates or with levels calculated by hand. Where a result has no
 * single right answer, as in colour reduction, the tests bound the number of colours and the error
 * instead.
 */
#include "platform/imaging.h"

#include <set>

#include <QDir>

#include "platform/image_files.h"
#include "support/program_test.h"
#include "support/test_pictures.h"

namespace {

// Makes a picture one texel high, with one grey level for each entry, so that the resampling cases
// read as plain lists.
QImage GreyRow(const std::vector<int>& levels) {
    return MakePicture([&](int x, int) { return Grey(levels[x]); }, QImage::Format_Grayscale8,
                       {static_cast<int>(levels.size()), 1});
}

// A set keeps each colour once, so its size is the number of distinct colours in the picture.
std::set<QRgb> ColoursOf(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return colours;
}

TEST(Imaging, TurnsFlipsAndInvertsExactlyAtBothDepths) {
    for (const auto colour : {TestColour, TestGrey}) {
        const QImage::Format format = colour == TestGrey ? QImage::Format_Grayscale8 : QImage::Format_BGR888;
        const QImage image = MakePicture(colour, format);
        // The source is 13 x 7, so a quarter turn gives 7 x 13. The turn is clockwise: the new top
        // left texel is colour(0, 6), the old bottom left one.
        EXPECT_EQ(ImgRotate(image, 90), MakePicture([&](int x, int y) { return colour(y, 6 - x); }, format, {7, 13}));
        EXPECT_EQ(ImgRotate(image, 270), MakePicture([&](int x, int y) { return colour(12 - y, x); }, format, {7, 13}));
        EXPECT_EQ(ImgRotate(image, 180), ImgFlipVertical(ImgFlipHorizontal(image)));
        EXPECT_EQ(ImgFlipHorizontal(image), MakePicture([&](int x, int y) { return colour(12 - x, y); }, format));
        // The exclusive or turns every channel v into 255 - v and leaves the alpha bits alone.
        EXPECT_EQ(ImgInvert(image), MakePicture([&](int x, int y) { return colour(x, y) ^ 0xFFFFFF; }, format));
    }
}

TEST(Imaging, ConvertsAnyFormatWithoutRegardToAlpha) {
    const QImage red = MakePicture([](int, int) { return qRgba(255, 0, 0, 10); }, QImage::Format_ARGB32);
    EXPECT_EQ(ImgTo24Bit(red).pixel(12, 6), qRgb(255, 0, 0));
    // Grey is the plain mean of the channels, (255 + 0 + 0) / 3 = 85, not a sum weighted by
    // brightness.
    EXPECT_EQ(ImgTo8BitGrey(red).pixel(12, 6), Grey(85));
}

TEST(Imaging, Resamples) {
    // Each new texel covers one and a half old ones: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 240) /
    // 1.5 = 190.
    EXPECT_EQ(ImgResample(GreyRow({0, 90, 240}), {2, 1}, Resampling::AreaAverage).picture, GreyRow({30, 190}));
    EXPECT_EQ(ImgResample(GreyRow({0, 200}), {4, 1}, Resampling::AreaAverage).picture, GreyRow({0, 0, 200, 200}));
    // Without a method named, levels are interpolated between texel centres: the second new centre
    // lies a quarter of the way from 0 to 200, hence 50, and the outer ones take the edge levels.
    EXPECT_EQ(ImgResample(GreyRow({0, 200}), {4, 1}).picture, GreyRow({0, 50, 150, 200}));
    EXPECT_EQ(ImgResample(MakePicture(TestColour), {7, 13}).picture.size(), QSize(7, 13));
    // As wide as a picture may be, which the imaging library's defaults on some systems do not allow.
    EXPECT_EQ(ImgResample(GreyRow({0, 200}), {kMaxImageSide, 1}).picture.size(), QSize(kMaxImageSide, 1));
    EXPECT_TRUE(ImgResample(GreyRow({1}), {0, 1}).picture.isNull());
    EXPECT_TRUE(ImgResample({}, {1, 1}).picture.isNull());
}

TEST(Imaging, ReducesColoursAndKeepsTheDepth) {
    using enum ColourReduction;
    const auto colourAt = [](int x, int y) { return qRgb(4 * (x % 64), 4 * y, 2 * (x % 64 + y)); };
    const QImage colours = MakePicture(colourAt, QImage::Format_BGR888, {64, 64});
    // As wide as a picture may be, which the imaging library's defaults on some systems do not allow.
    const QImage wide = MakePicture(colourAt, QImage::Format_BGR888, {kMaxImageSide, 4});
    for (const QImage& image : {colours, ImgTo8BitGrey(colours), wide}) {
        // The most colours allowed, then the largest error. An error of 255 bounds nothing, as two
        // levels cannot differ by more. For Greys256 the worst texel is (63, 0), of colour (252,
        // 0, 126): its mean is 126, which red and green both miss by 126.
        const std::tuple<ColourReduction, std::size_t, int> cases[] = {{Halftone, 2, 255},
                                                                       {Monochrome, 2, 255},
                                                                       {Colours16, 16, 100},
                                                                       {Colours256, 256, 30},
                                                                       {Greys256, 256, 126}};
        for (const auto& [reduction, mostColours, largestError] : cases) {
            const QImage reduced = ImgReduceColours(image, reduction).picture;
            EXPECT_EQ(reduced.format(), image.format());
            EXPECT_LE(ColoursOf(reduced).size(), mostColours);
            EXPECT_LE(LargestDifference(reduced, image), largestError);
        }
    }
    EXPECT_EQ(ImgReduceColours(GreyRow({127, 128}), Monochrome).picture, GreyRow({0, 255}));

    const QImage dark = MakePicture([](int, int) { return Grey(64); }, QImage::Format_Grayscale8, {64, 64});
    const QImage dots = ImgReduceColours(dark, Halftone).picture;
    EXPECT_THAT(ColoursOf(dots), testing::ElementsAre(Grey(0), Grey(255)));
    // Averaging all the dots into one texel must give back about the original level, so roughly a
    // quarter of them are white.
    EXPECT_NEAR(qRed(ImgResample(dots, {1, 1}, Resampling::AreaAverage).picture.pixel(0, 0)), 64, 8);
}

TEST(Imaging, StartsNoThreads) {
    // Linux lists one entry here for each thread of the process; only the difference between two
    // counts matters.
    const auto threadCount = [] { return QDir("/proc/self/task").count(); };
    QImage large(1024, 1024, QImage::Format_Grayscale8);
    large.fill(Qt::gray);
    const auto before = threadCount();
    EXPECT_FALSE(ImgResample(ImgRotate(ImgTo24Bit(large), 90), {700, 900}).picture.isNull());
    EXPECT_EQ(threadCount(), before);
}

}  // namespace
