/*
 * Checks how choosing, adding and deleting entries of the brush and paint tables changes what
 * hangs on the current entry: the loaded images of a paint, the automatic spacing of a brush and
 * the global brush mask. The tests work on the tables inside g_PaintState, script the user's
 * answers and read back the questions and messages.
 */
#include "paint/library_selection.h"

#include "paint/brush_mask.h"
#include "support/program_test.h"
#include "support/test_paints.h"

using testing::ElementsAre;

namespace {

class LibrarySelection : public ProgramTest {
protected:
    LibraryTable<BrushRecord>& brushes = g_PaintState.brushes;
    LibraryTable<PaintRecord>& paints = g_PaintState.paints;
};

TEST_F(LibrarySelection, OnlyTheCurrentPaintHoldsImages) {
    const int bark = AddBitmapPaint("Bark", {8, 4});
    const int moss = AddBitmapPaint("Moss", {6, 6});
    // Choosing a paint that has a bitmap must turn it back into BitmapPaint, which the last check
    // on moss's type shows.
    paints[moss].SpecialPaintNo = PaintType::Darken;

    SelectEntry<PaintRecord>(bark);
    EXPECT_EQ(paints[bark].Images[PaintImage::Colour].width(), 8);
    SelectEntry<PaintRecord>(moss);
    EXPECT_FALSE(paints[bark].ImagesLoaded);
    EXPECT_TRUE(paints[moss].ImagesLoaded);
    EXPECT_EQ(paints[moss].SpecialPaintNo, PaintType::BitmapPaint);

    ASSERT_TRUE(NewEntry<PaintRecord>());
    EXPECT_FALSE(paints[moss].ImagesLoaded);
    EXPECT_TRUE(paints.Current().isPlaceholder);
}

TEST_F(LibrarySelection, AutoSpacingFollowsWhicheverIsChosenLast) {
    brushes.entries.push_back({.DabSpacing = DabSpacingMode::Auto});
    SelectEntry<PaintRecord>(AddBitmapPaint("Bark", {8, 4}));
    EXPECT_EQ(brushes[0].XSpacing, 1) << "not an automatic brush";
    // Now the brush is chosen last and takes its spacing from the paint already current, 8 texels
    // wide; further down the paint is chosen last and passes on its width of 6.
    SelectEntry<BrushRecord>(1);
    EXPECT_EQ(brushes[1].XSpacing, 8);
    SelectEntry<PaintRecord>(AddBitmapPaint("Moss", {6, 6}));
    EXPECT_EQ(brushes[1].XSpacing, 6);
}

TEST_F(LibrarySelection, AFullTableRefusesNewAndKeepsItsPaintUsable) {
    SelectEntry<PaintRecord>(AddBitmapPaint("Bark", {8, 4}));
    paints.entries.resize(100);
    // The refusal has to come before the current paint gives up its images, or the user would be
    // left with an unusable paint.
    EXPECT_FALSE(NewEntry<PaintRecord>());
    EXPECT_EQ(paints.Count(), 100);
    EXPECT_TRUE(paints.Current().ImagesLoaded);
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(LibrarySelection, DeletingAsksAndFallsBackOnTheDefault) {
    SelectEntry<BrushRecord>(0);
    const CDIB defaultMask = g_BrushMask;
    brushes.entries.push_back({.X_Size = 3});
    SelectEntry<BrushRecord>(1);
    ASSERT_FALSE(g_BrushMask == defaultMask);

    user.answers = {false, true};
    EXPECT_FALSE(DeleteCurrentEntry<BrushRecord>());
    EXPECT_TRUE(DeleteCurrentEntry<BrushRecord>());
    EXPECT_EQ(user.questions[1], "Do you really want to delete the current brush?");
    EXPECT_EQ(brushes.Count(), 1);
    EXPECT_TRUE(g_BrushMask == defaultMask);

    EXPECT_FALSE(DeleteCurrentEntry<PaintRecord>());
    EXPECT_THAT(user.messages, ElementsAre("Paint 0, the default paint, cannot be deleted."));
}

}  // namespace
