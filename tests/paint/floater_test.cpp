/*
 * Follows a floating piece of picture from its making or lifting, through its preview, to its drop
 * into the current layers. The floater is held in the shared g_Floater, with its angle and scales
 * in globals of their own. PlaceFloater draws it into the composites, which Shown reads, and
 * DropFloater writes it into the layers as a step that can be undone. The last test checks the
 * byte layout of a floater block and needs no scene.
 */
#include "paint/floater.h"

#include <QFont>

#include "paint/dab_test.h"
#include "paint/floater_block.h"
#include "paint/floater_preview.h"
#include "paint/selection.h"
#include "paint/undo.h"
#include "render/compositor.h"

namespace {

using testing::ElementsAre;
using enum MapType;

constexpr int kWidth = 30;
constexpr int kHeight = 20;

class FloaterTest : public DabTest {
protected:
    FloaterTest() { LoadClearScene(kWidth, kHeight); }

    // The composite has to be made here, as Shown reads it. The clear colour layer on top is the
    // current one and takes the drops.
    static void LoadClearScene(int width, int height) {
        AddLayer(LoadSquareScene(width, height), Colour, 0, 0);
        CompositeLayers(Canvas().LayerBounds(), Canvas());
        AllocateUndoRing();
    }

    // The drag runs from the bottom right texel to the top left one. A failed assertion ends this
    // helper alone, and the calling test goes on.
    static void Lift(const QRect& texels, LiftMode mode) {
        ASSERT_TRUE(LiftFloater(
            {.material = 1, .press = DabAt(texels.bottomRight()).position, .corner = DabAt(texels.topLeft()).position},
            mode));
    }

    // An opaque floater of colour alone, whose texels have their numbers, from 1 and row by row, as blue.
    static void MakeNumberedFloater(QSize size) {
        FloaterPlanes planes;
        ASSERT_TRUE(planes.Create(size));
        planes.alphas[Colour].Fill(255);
        // Numbers above 255 would wrap, and Shown would take those from 127 to 129 for the
        // background, so a numbered floater must stay small.
        for (int i = 0; i < size.width() * size.height(); ++i) {
            *planes.values[Colour].Texel(i % size.width(), i / size.width()) = static_cast<std::uint8_t>(i + 1);
        }
        ReplaceFloater(std::move(planes), FloaterState::Pasted);
    }

    // The first bytes of the texels that are not the scene's own grey, row by row, and the box round them.
    static std::pair<std::vector<int>, QRect> Shown() {
        std::pair<std::vector<int>, QRect> shown;
        for (int y = 0; y < Canvas().layerHeight; ++y) {
            for (int x = 0; x < Canvas().layerWidth; ++x) {
                const int blue = *Canvas().Composite(Colour).Texel(x, y);
                // One step either side of 128 still counts as the scene's grey, which leaves room
                // for rounding in a blend.
                if (std::abs(blue - 128) <= 1) continue;
                shown.first.push_back(blue);
                // A null rectangle united with another gives the other, so the first texel found
                // starts the box.
                shown.second |= QRect(x, y, 1, 1);
            }
        }
        return shown;
    }
};

TEST_F(FloaterTest, PreviewsEveryTexelTurnedScaledAndWrapped) {
    const struct {
        int angle, scaleX;
        QPoint centre;
        std::vector<int> texels;
        QRect box;
    } cases[] = {
        {0, 20, {10, 10}, {1, 2, 3, 4, 5, 6}, {9, 9, 3, 2}},
        {0, 20, {0, 0}, {5, 6, 4, 2, 3, 1}, {0, 0, kWidth, kHeight}},
        {90, 20, {10, 10}, {4, 1, 5, 2, 6, 3}, {9, 9, 2, 3}},
        {180, 20, {10, 10}, {6, 5, 4, 3, 2, 1}, {8, 9, 3, 2}},
        {270, 20, {10, 10}, {3, 6, 2, 5, 1, 4}, {9, 8, 2, 3}},
        {0, 40, {10, 10}, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}, {8, 9, 6, 2}},
    };
    MakeNumberedFloater({3, 2});
    const std::vector<CDIB> before = AllPlanes();
    // Texel 5, at column 1 and row 1 of the floater, lands on the centre. At {0, 0} the column to
    // its left wraps to 29 and the row before it to 19, so row 0 reads 5, 6, 4. As row 0 is the
    // foot of the picture, an angle of 90 turns it anticlockwise. A scale of 20 is full size, and
    // 40 doubles the width.
    for (const auto& [angle, scaleX, centre, texels, box] : cases) {
        g_FloaterAngle = angle;
        g_FloaterScaleX = scaleX;
        PlaceFloater(1, centre);
        EXPECT_EQ(Shown(), std::pair(texels, box)) << angle;
    }
    // Hiding the last preview must bring back the planes as they were before the first, composites
    // included.
    HideFloater();
    EXPECT_TRUE(AllPlanes() == before);
}

TEST_F(FloaterTest, HoversBetweenTheCurrentLayerAndThoseAbove) {
    MakeNumberedFloater({2, 1});
    const LayerIndex above = AddLayer(Canvas(), Colour, 200, 0);
    *Canvas().CurrentAlpha(Colour).Texel(5, 5) = 255;
    // Stepping back from the new layer puts the floater beneath it, where that layer's one opaque
    // texel, at (5, 5), hides the floater's second texel.
    Canvas().currentLayer[Colour] = above - 1;
    PlaceFloater(1, {5, 5});
    EXPECT_THAT(Shown().first, ElementsAre(1, 200));

    // The row starts at texel (3, 5) and holds four texels of three bytes, of which the floater
    // covers the middle two. The layer above does not hide it in this view, so the 2 shows.
    const auto rowOfView = [](LayerIndex layer) {
        std::vector<std::uint8_t> row(12, 50);
        BlendFloaterOverRow(1, Colour, layer, {3, 5}, row);
        return row;
    };
    EXPECT_THAT(rowOfView(above - 1), ElementsAre(50, 50, 50, 1, 0, 0, 2, 0, 0, 50, 50, 50));
    EXPECT_THAT(rowOfView(above), testing::Each(50));
    {
        // While this object lives, the floater is gone from the composite and from the rows; the
        // end of the scope puts it back.
        const FloaterSetAside aside;
        EXPECT_THAT(Shown().first, ElementsAre(200));
        EXPECT_THAT(rowOfView(above - 1), testing::Each(50));
    }
    EXPECT_THAT(Shown().first, ElementsAre(1, 200));

    g_PaintState.includeMaps[Colour] = false;
    RedrawFloater();
    EXPECT_THAT(Shown().first, ElementsAre(200));
}

TEST_F(FloaterTest, ACutClearsTheIncludedMapsAndLiftsThemAll) {
    for (const MapType type : kMapTypes) Canvas().CurrentImage(type).Fill(77);
    Canvas().CurrentAlpha(Colour).Fill(99);
    // With the composite as its current layer, this map has nothing to lift, so its alpha in the
    // floater must be 0.
    Canvas().currentLayer[SelfIllum] = kCompositeLayer;
    g_PaintState.includeMaps[Shininess] = false;
    Lift({4, 5, 3, 2}, LiftMode::Cut);

    EXPECT_EQ(g_Floater.planes.Size(), QSize(3, 2));
    EXPECT_EQ(*g_Floater.planes.alphas[Colour].Texel(2, 1), 99);
    // Shininess is not among the included maps, so the cut leaves it on the canvas, yet the
    // floater still carries it.
    EXPECT_EQ(*g_Floater.planes.values[Shininess].Texel(2, 1), 77);
    EXPECT_EQ(*g_Floater.planes.alphas[SelfIllum].Texel(2, 1), 0);
    // The cut spans columns 4 to 6 and rows 5 to 6. The first and last of these texels lie just
    // outside it and keep their alpha.
    EXPECT_THAT((std::array{AlphaAt({3, 5}), AlphaAt({4, 5}), AlphaAt({6, 6}), AlphaAt({6, 7})}),
                ElementsAre(99, 0, 0, 99));
    const auto left = [](MapType type) { return *Canvas().Composite(type).Texel(6, 6); };
    EXPECT_THAT((std::array{left(Bump), left(Opacity), left(Shininess)}), ElementsAre(128, 0, 77));

    // On the base layer a cut leaves the background colour, stored blue first.
    Canvas().currentLayer[Colour] = kBaseLayer;
    g_PaintState.background = MakeColour(1, 2, 3);
    Lift({4, 5, 1, 1}, LiftMode::Cut);
    EXPECT_THAT(std::span(Canvas().CurrentImage(Colour).Texel(4, 5), 3), ElementsAre(3, 2, 1));
}

TEST_F(FloaterTest, DropsEveryTexelBlendedByItsAlpha) {
    MakeNumberedFloater({2, 2});
    *g_Floater.planes.alphas[Colour].Texel(1, 1) = 128;
    *Canvas().CurrentImage(Colour).Texel(5, 5) = 104;
    *Canvas().CurrentAlpha(Colour).Texel(5, 5) = 55;
    PlaceFloater(1, {5, 5});
    DropFloater();

    const auto texel = [](int x, int y) {
        return std::pair<int, int>(*Canvas().CurrentImage(Colour).Texel(x, y), AlphaAt({x, y}));
    };
    // An opaque texel over a clear one gets the alpha 255 x 255 >> 8 = 254. At (5, 5) the
    // floater's 4, with alpha 128, moves 104 half way, to 54, and the alpha becomes 55 + (200 x
    // 128 >> 8) = 155. Texel (6, 5) is outside the floater.
    EXPECT_THAT(
        (std::array{texel(4, 4), texel(5, 4), texel(4, 5), texel(5, 5), texel(6, 5)}),
        ElementsAre(std::pair(1, 254), std::pair(2, 254), std::pair(3, 254), std::pair(54, 155), std::pair(0, 0)));
    EXPECT_FALSE(g_Floater.shown);
    EXPECT_TRUE(g_Selection.rectangleMode);
}

TEST_F(FloaterTest, AShrunkFloaterDropsTheMeanOfItsSamples) {
    MakeNumberedFloater({6, 1});
    g_FloaterScaleX = 10;
    PlaceFloater(1, {5, 5});
    DropFloater();
    // Column 4 samples the floater at 1, 1.67 and 2.33; column 6 at 5, 5.67 and beyond its edge.
    EXPECT_EQ(*Canvas().CurrentImage(Colour).Texel(4, 5), (2 + 2 + 3) / 3);
    // Each texel takes 3 x 3 samples. Here one column of three falls outside, so 6 of 9 count,
    // which gives 170, and the blend makes that 169.
    EXPECT_EQ(AlphaAt({6, 5}), (6 * 255 / 9) * 255 >> 8);
    EXPECT_EQ(g_FloaterScaleX, kUnitFloaterScale);
}

TEST_F(FloaterTest, ACutAndADropAreUndoneExactlyWhateverTheTransform) {
    LoadBusyScene(kWidth, kHeight);
    CompositeLayers(Canvas().LayerBounds(), Canvas());
    AllocateUndoRing();
    const std::vector<CDIB> before = AllPlanes();
    for (const auto& [angle, scale] : {std::pair(0, 20), {37, 31}, {90, 1}, {269, kMaxFloaterScale}}) {
        Lift({3, 4, 11, 7}, LiftMode::Cut);
        const std::vector<CDIB> cut = AllPlanes();
        g_FloaterAngle = angle;
        g_FloaterScaleX = g_FloaterScaleY = scale;
        // The centre is in the last column, so a large floater wraps round the border, and undo
        // must restore the texels on both sides.
        PlaceFloater(1, {kWidth - 1, 1});
        DropFloater();
        EXPECT_FALSE(AllPlanes() == cut) << angle;
        UndoStep(UndoExtent::Stroke);
        EXPECT_TRUE(AllPlanes() == cut) << angle;
        UndoStep(UndoExtent::Stroke);
        // This is an assertion because the next case starts from these planes.
        ASSERT_TRUE(AllPlanes() == before) << angle;
    }
}

TEST_F(FloaterTest, FlipsMoveWholeTexelsOfEveryPlane) {
    MakeNumberedFloater({3, 2});
    *g_Floater.planes.alphas[Shininess].Texel(0, 0) = 9;
    PlaceFloater(1, {10, 10});
    // Each flip redraws the preview without another PlaceFloater. The alpha of 9 goes from (0, 0)
    // to (2, 0) and then to (2, 1), which shows that the planes of other maps move along with
    // colour.
    FlipFloater(Qt::Horizontal);
    EXPECT_THAT(Shown().first, ElementsAre(3, 2, 1, 6, 5, 4));
    FlipFloater(Qt::Vertical);
    EXPECT_THAT(Shown().first, ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_EQ(*g_Floater.planes.alphas[Shininess].Texel(2, 1), 9);
}

TEST_F(FloaterTest, TextStandsUprightAndDropsInTheCurrentPaint) {
    LoadClearScene(100, 100);
    QFont font;
    font.setPixelSize(48);
    EXPECT_FALSE(CreateTextFloater("", font));
    EXPECT_FALSE(g_Floater.exists());
    ASSERT_TRUE(CreateTextFloater("L", font));
    EXPECT_FALSE(g_PaintState.includeMaps[Bump]);

    // The colour is set after the floater is made, so the drop must use the paint of its own
    // moment.
    g_PaintState.foreground = MakeColour(0, 0, 10, 255);
    PlaceFloater(1, {50, 50});
    DropFloater();
    // Rows are stored from the bottom, so the top of this rectangle, with the least y, is the foot
    // of the letter. The points tested lie two texels inwards, clear of soft edges.
    const QRect letter = Shown().second;
    // An L has its foot at the lower right, and nothing at the upper right.
    const QPoint foot = letter.topRight() + QPoint(-2, 2);
    EXPECT_EQ(*Canvas().CurrentImage(Colour).Texel(foot.x(), foot.y()), 10);
    EXPECT_GT(AlphaAt(foot), 200);
    EXPECT_EQ(AlphaAt(letter.bottomRight() - QPoint(2, 2)), 0);
    EXPECT_EQ(g_Floater.state, FloaterState::None);
}

TEST(FloaterBlockTest, HasThePublishedLayoutAndIsCheckedAgainstItsLength) {
    // 2 by 1: a colour row of 8 bytes, then nine rows of 4.
    const QByteArray block = QByteArray::fromHex(
        "02000000 01000000 0102030405060000 11120000 21220000 31320000 41420000"
        "51520000 61620000 71720000 81820000 91920000");
    // The two sizes are little-endian, and the colour row's 6 bytes are padded to 8. Of the nine
    // rows after it, four hold values and five hold alphas. The first digit of a byte is its row
    // and the second its texel, so 0x22 is the second texel of the second row.
    FloaterPlanes planes;
    ASSERT_EQ(ReadFloaterBlock(block, planes), BlockResult::Ok);
    EXPECT_EQ(*planes.values[Colour].Texel(1, 0), 4);
    EXPECT_EQ(*planes.values[SelfIllum].Texel(1, 0), 0x22);
    EXPECT_EQ(*planes.alphas[Opacity].Texel(1, 0), 0x82);
    EXPECT_EQ(WriteFloaterBlock(planes), block);

    for (int length = 0; length < block.size(); ++length) {
        EXPECT_EQ(ReadFloaterBlock(block.first(length), planes), BlockResult::Damaged) << length;
    }
    // These are a width of 0, a height of all ones, two sides whose product overflows 32 bits, and
    // 4096 x 4096, which is a plausible size but far larger than the data behind it.
    for (const char* size : {"00000000 01000000", "02000000 ffffffff", "ffffff7f ffffff7f", "00100000 00100000"}) {
        EXPECT_EQ(ReadFloaterBlock(QByteArray::fromHex(size) + block.sliced(8), planes), BlockResult::Damaged) << size;
    }
}

}  // namespace
