/*
 * Checks how the images of a bitmap paint are found, loaded and freed, and how the brush spacing
 * follows from them. Both tests work on the current paint in g_PaintState, through a reference
 * that the fixture holds. The spacing test makes its images directly, without files, and sets
 * ImagesLoaded by hand.
 */
#include "library/bitmap_paint.h"

#include "library/paint_state.h"
#include "support/program_test.h"
#include "support/test_pictures.h"

namespace {

class BitmapPaintImages : public ProgramTest {
protected:
    void Use(PaintImage image, const QString& path) {
        paint.UseFlag(image) = 1;
        paint.Path(image) = path;
    }

    PaintRecord& paint = g_PaintState.currentPaint();
};

TEST_F(BitmapPaintImages, LoadTopRowFirstFromTheLibrarysFolderAndSkipWhatIsMissing) {
    g_PaintState.paintLibraryPath = TempPath("library/Paints.Dat");
    WriteFile("library/maps/.keep", "");
    RunOtherImaging({"write", "library/maps"});
    // Found as library/maps/indexed.bmp: the path is relative to the library file, and backslashes
    // and letter case do not matter.
    Use(PaintImage::Colour, "Maps\\INDEXED.bmp");
    Use(PaintImage::Bump, "missing.bmp");
    Use(PaintImage::Alpha, TempPath("library/maps/indexed.pcx"));

    LoadBitmapPaintImages();
    EXPECT_TRUE(paint.ImagesLoaded);
    EXPECT_EQ(paint.Images[PaintImage::Colour].AsQImage(), MakePicture(TestColour));
    // An alpha image is kept as grey, the mean of the three channels: 394 / 3 gives 131.
    EXPECT_EQ(*paint.Images[PaintImage::Alpha].Texel(12, 0), (228 + 0 + 166) / 3);
    // A missing file switches off its own map and leaves the others loaded.
    EXPECT_FALSE(paint.Uses(PaintImage::Bump));
    EXPECT_THAT(user.messages,
                testing::ElementsAre(
                    TempPath("library/missing.bmp") +
                    "  -  file load error.  Bitmap paint will ignore this map.\nCheck path in bitmap paint options."));

    FreeBitmapPaintImages();
    EXPECT_FALSE(paint.ImagesLoaded);
    EXPECT_TRUE(paint.Images[PaintImage::Colour].IsEmpty());
}

TEST_F(BitmapPaintImages, SpacingIsOneScaledTileOfTheFirstImageInUse) {
    const auto spacing = [&](int xTiling, int yTiling, float scale) {
        paint.XTiling = xTiling;
        paint.YTiling = yTiling;
        g_PaintState.bitmapPaintScale = scale;
        SetSpacingFromBitmapPaint();
        return std::pair(g_PaintState.currentBrush().XSpacing, g_PaintState.currentBrush().YSpacing);
    };
    paint.UseSelfIllumBitMap = paint.UseOpacityBitMap = 1;
    ASSERT_TRUE(paint.Images[PaintImage::SelfIllum].Create8Grey(640, 480));
    ASSERT_TRUE(paint.Images[PaintImage::Opacity].Create8Grey(8, 8));
    // Until ImagesLoaded is set, the spacing is 1, whatever the images hold.
    EXPECT_EQ(spacing(4, 3, 1), std::pair(1, 1));

    paint.ImagesLoaded = true;
    EXPECT_EQ(spacing(4, 3, 0.5F), std::pair(80, 80));
    // The division is cut to a whole number before scaling: 480 / 7 gives 68, and twice that is
    // 136, not 137.
    EXPECT_EQ(spacing(3, 7, 2), std::pair(426, 136));
    // A tiling or scale of 0 counts as 1, and the tiling is corrected in the paint itself.
    EXPECT_EQ(spacing(0, 0, 0), std::pair(640, 480));
    EXPECT_EQ(paint.XTiling, 1);
}

}  // namespace
