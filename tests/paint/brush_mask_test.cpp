/*
 * Draws brushes into the shared g_BrushMask and checks single texels, extents and whole rows.
 * BuildBrushMask takes the shape from a BrushRecord and the scale from g_BrushSizeIndex, which
 * counts from 1, so the index has to be set before the call and a changed record needs a new one.
 * GenerateBrushHead returns the same drawing at the smallest size as plain bytes.
 */
#include "paint/brush_mask.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "support/program_test.h"

using testing::ElementsAre;

namespace {

class BrushMaskTest : public ProgramTest {
protected:
    // Relative to the centre.
    static int MaskAt(int x, int y) {
        // The side is 2 * radius + 1 and so odd, which makes width() / 2 the centre: 31 / 2 = 15.
        return *g_BrushMask.Texel(g_BrushMask.width() / 2 + x, g_BrushMask.width() / 2 + y);
    }

    // Gives the size of the smallest rectangle round the texels that are not 0. It grows from an
    // empty QRect, which adds nothing to the union.
    static QSize CoveredSize() {
        QRect covered;
        for (int y = 0; y < g_BrushMask.height(); ++y) {
            for (int x = 0; x < g_BrushMask.width(); ++x) {
                if (*g_BrushMask.Texel(x, y) != 0) covered |= QRect(x, y, 1, 1);
            }
        }
        return covered.size();
    }
};

TEST_F(BrushMaskTest, AHardCircleIsADiscWithoutHolesAtEverySize) {
    for (g_BrushSizeIndex = 1; g_BrushSizeIndex <= kBrushSizeCount; ++g_BrushSizeIndex) {
        BuildBrushMask({.X_Size = 31, .Y_Size = 31, .Feathering = 0});
        const int radius = g_BrushRadii[g_BrushSizeIndex - 1];
        ASSERT_EQ(g_BrushMask.width(), 2 * radius + 1);
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                const double distance = std::hypot(x, y);
                // Within two texels of the rim the drawing may round either way, so only the
                // inside and the outside are checked.
                if (std::abs(distance - radius) < 2) continue;
                ASSERT_EQ(MaskAt(x, y), distance < radius ? 255 : 0) << x << ", " << y << " of " << radius;
            }
        }
    }
}

TEST_F(BrushMaskTest, FeatheringFallsEvenlyToTheRim) {
    // Five steps of 255 / 5 = 51 lead inwards from the rim at 15. In a rectangle the larger of the
    // two offsets counts: (-3, 13) is two steps in, so 2 x 51 = 102.
    BuildBrushMask({.X_Size = 31, .Y_Size = 31, .Feathering = 5, .Brush_Shape = BrushShape::Rectangle});
    EXPECT_THAT((std::array{MaskAt(10, 0), MaskAt(11, 0), MaskAt(-3, 13), MaskAt(14, -14), MaskAt(15, 0)}),
                ElementsAre(255, 204, 102, 51, 0));

    // The last ring that touches the centre pixel is the one at 1: 255 - (1 + 16) x 255 / 31.
    BuildBrushMask({.X_Size = 31, .Y_Size = 31, .Feathering = 31});
    EXPECT_EQ(MaskAt(0, 0), 115);
}

TEST_F(BrushMaskTest, RotationTurnsBothShapesClockwise) {
    for (const BrushShape shape : {BrushShape::Circle, BrushShape::Rectangle}) {
        BrushRecord bar = {.X_Size = 30, .Y_Size = 5, .Feathering = 0, .Brush_Shape = shape};
        BuildBrushMask(bar);
        EXPECT_EQ(CoveredSize(), QSize(29, 5));
        bar.Rotation = 90;
        BuildBrushMask(bar);
        EXPECT_EQ(CoveredSize(), QSize(5, 29));
        bar.Rotation = 45;
        BuildBrushMask(bar);
        // Rows are numbered downwards, so a bar turned clockwise by 45 degrees runs from top left
        // to bottom right and covers (8, 8) but not (8, -8).
        EXPECT_EQ(MaskAt(8, 8), 255);
        EXPECT_EQ(MaskAt(8, -8), 0);
    }
}

TEST_F(BrushMaskTest, ABitmapHeadIsScaledBilinearly) {
    BrushRecord brush = {.Brush_Type = BrushType{7}};
    // Only the last corner of the head is set, so the values around it show the interpolation
    // alone.
    brush.BrushHead.back() = 255;
    // At size n one step of the head spans n texels. For n = 3 the row rises by thirds, 0, 85,
    // 170, 255, and the diagonal neighbour gets (2/3) x (2/3) x 255 = 113.
    const std::vector<int> endsOfLastRow[] = {{0, 0, 0, 255}, {0, 0, 127, 255}, {0, 85, 170, 255}, {63, 127, 191, 255}};
    const int diagonalNeighbours[] = {0, 63, 113, 143};
    for (g_BrushSizeIndex = 1; g_BrushSizeIndex <= kBrushSizeCount; ++g_BrushSizeIndex) {
        BuildBrushMask(brush);
        const int last = g_BrushMask.width() - 1;
        // Points just past the last texel of the last row, so the four values before it are the
        // row's end.
        const std::uint8_t* end = g_BrushMask.Texel(last + 1, last);
        EXPECT_EQ(std::vector<int>(end - 4, end), endsOfLastRow[g_BrushSizeIndex - 1]);
        EXPECT_EQ(*g_BrushMask.Texel(last - 1, last - 1), diagonalNeighbours[g_BrushSizeIndex - 1]);
    }
}

TEST_F(BrushMaskTest, TheEditorsHeadIsTheSmallestMask) {
    const BrushRecord brush = {.Rotation = 30, .X_Size = 31, .Y_Size = 16, .Feathering = 6};
    BuildBrushMask(brush);
    const BrushHeadBytes head = GenerateBrushHead(brush);
    for (int row = 0; row < kBrushHeadSide; ++row)
        EXPECT_TRUE(std::equal(g_BrushMask.Row(row), g_BrushMask.Texel(31, row), &head[row * kBrushHeadSide])) << row;
}

TEST_F(BrushMaskTest, ValuesFromADamagedLibraryAreLimited) {
    // Sizes are limited to 1 to 31 and feathering to 0 to 31. The rotation is the same on both
    // sides, so that extreme value only has to be coped with.
    EXPECT_EQ(GenerateBrushHead({.Rotation = INT_MIN, .X_Size = INT_MAX, .Y_Size = INT_MIN, .Feathering = INT_MIN}),
              GenerateBrushHead({.Rotation = INT_MIN, .X_Size = 31, .Y_Size = 1, .Feathering = 0}));
    EXPECT_EQ(GenerateBrushHead({.Feathering = INT_MAX}), GenerateBrushHead({.Feathering = 31}));
    // An unknown shape draws nothing, which leaves a head of zeros.
    EXPECT_EQ(GenerateBrushHead({.Brush_Shape = BrushShape{2}}), BrushHeadBytes{});
}

}  // namespace
