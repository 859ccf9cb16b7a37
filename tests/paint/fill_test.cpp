/*
 * Runs the fill tool on a square material and reads back how strongly each texel was painted. A
 * test loads a canvas, writes rows into the composite or layer that the fill samples, and calls
 * Fill with a seed; CoveragesOfRow then turns the shininess alphas back into mask values. Two
 * tests stamp a mask of their own instead of filling. The fill takes its settings from the shared
 * g_PaintState and the current paint, so these must be set before it runs.
 */
#include "paint/fill.h"

#include <algorithm>
#include <utility>

#include "paint/clone_source.h"
#include "paint/dab_test.h"
#include "paint/stamp_mask.h"
#include "paint/undo.h"
#include "platform/prompts.h"
#include "render/view_listener.h"
#include "support/memory_left.h"

using testing::ElementsAre;

namespace {

// The fills here paint a transparent shininess layer, whose alphas then show the coverage.
class FillTest : public DabTest {
protected:
    // Colour painting is switched off and shininess on, so the colour and bump rows that a fill
    // samples are not painted over.
    static void LoadCanvas(int width, int height) {
        AddLayer(LoadSquareScene(width, height), MapType::Shininess, 0, 0);
        Paint().ColourMap = 0;
        Paint().ShininessMap = 1;
    }

    // 255 x 256 x coverage >> 16 is the coverage less 1.
    static int CoverageAt(QPoint texel) {
        // A coverage of 1 leaves an alpha of 0, just as an untouched texel has, so the value tells
        // the two apart. 255 leaves 254, and adding 1 restores it.
        return ValueAt(texel, MapType::Shininess)[0] == 0 ? 0 : AlphaAt(texel, MapType::Shininess) + 1;
    }

    static std::vector<int> CoveragesOfRow(int y) {
        std::vector<int> row;
        row.reserve(Canvas().layerWidth);
        for (int x = 0; x < Canvas().layerWidth; ++x) row.push_back(CoverageAt({x, y}));
        return row;
    }

    // The bytes are not texels: a colour row takes three for each, blue first. The list must be no
    // longer than the row.
    static void SetRow(CDIB& image, int y, const std::vector<std::uint8_t>& bytes) {
        std::ranges::copy(bytes, image.Row(y));
    }

    static void Fill(FillMode mode, QPoint seed, PaintColour boundary = 0) {
        FillTool(mode, boundary, DabAt(seed).position, 1);
    }
};

TEST_F(FillTest, FloodFadesWithTheDistanceFromTheSeedsColour) {
    LoadCanvas(5, 1);
    // Distances 0, 16, 13 (of 3, 4 and 12), 32 and 0.
    SetRow(Canvas().Composite(MapType::Colour), 0, {50, 60, 70, 50, 76, 70, 53, 56, 82, 18, 60, 70, 50, 60, 70});
    Fill(FillMode::Flood, {0, 0});
    // The coverage is 255 less 255 x distance / 32, cut to a whole number: 16 gives 255 - 127 =
    // 128, and 13 gives 255 - 103 = 152. The last texel has the seed's own colour, yet stays bare
    // because the fourth, at 32, gets no coverage and ends the spread.
    EXPECT_THAT(CoveragesOfRow(0), ElementsAre(255, 128, 152, 0, 0));
}

TEST_F(FillTest, BorderOnAGreyMapStopsAtTheBoundarysGreyAndSpreadsFromASeedOnIt) {
    LoadCanvas(8, 1);
    g_PaintState.fillReference = MapChoice::Bump;
    g_PaintState.fillTolerance = 33;
    SetRow(Canvas().Composite(MapType::Bump), 0, {0, 116, 117, 100, 133, 66, 84, 0});
    Fill(FillMode::Border, {3, 0}, MakeColour(50, 100, 150, 255));
    // The boundary's grey is the mean, 100. Up to half the tolerance, 16, a texel still counts as
    // boundary; from there the coverage rises to full at 33, so 117 gives 255 x 1 / 17 = 15. The
    // end texels differ enough to be filled, but 116 and 84, both 16 away, shut them off.
    EXPECT_THAT(CoveragesOfRow(0), ElementsAre(0, 0, 15, 0, 255, 255, 0, 0));
}

TEST_F(FillTest, SamplingALayerFollowsItsAlpha) {
    // Each call builds its canvas anew, so the second seed does not meet the paint of the first.
    // The middle row keeps the alpha 0 of the added layer.
    const auto fillFrom = [](QPoint seed) {
        LoadCanvas(4, 3);
        AddLayer(Canvas(), MapType::Colour, 90, 0);
        SetRow(Canvas().CurrentAlpha(MapType::Colour), 0, {255, 127, 0, 255});
        SetRow(Canvas().CurrentAlpha(MapType::Colour), 2, {255, 16, 255, 255});
        Fill(FillMode::Flood, seed);
        return std::array{CoveragesOfRow(0), CoveragesOfRow(1), CoveragesOfRow(2)};
    };
    g_PaintState.fillSampleCurrentLayer = true;
    using Row = std::vector<int>;
    // A span runs on over a transparent texel, but a transparent row is a barrier.
    EXPECT_THAT(fillFrom({0, 0}), ElementsAre(Row{255, 127, 0, 255}, Row{0, 0, 0, 0}, Row{0, 0, 0, 0}));
    // From a transparent seed it is the alphas that are compared: 0 matches fully, 16 gives 128,
    // and 127 or 255 is too far.
    EXPECT_THAT(fillFrom({0, 1}), ElementsAre(Row{0, 0, 255, 0}, Row{255, 255, 255, 255}, Row{0, 128, 0, 0}));
}

TEST_F(FillTest, ASerpentineOverALargeMapIsFollowedToItsEnd) {
    constexpr int kSide = 1025;
    LoadCanvas(kSide, kSide);
    g_PaintState.fillReference = MapChoice::Bump;
    g_PaintState.fillTolerance = -5;
    // The odd columns are walls of 0 with one gap of 128, by turns in the last row and the first.
    // The way to the far corner thus runs the full height of each even column: 513 x 1025 + 512 =
    // 526,337 texels.
    for (int x = 1; x < kSide; x += 2) {
        const int gap = x % 4 == 1 ? kSide - 1 : 0;
        for (int y = 0; y < kSide; ++y) *Canvas().Composite(MapType::Bump).Texel(x, y) = y == gap ? 128 : 0;
    }
    Fill(FillMode::Flood, {0, 0});
    EXPECT_EQ(CoverageAt({kSide - 1, kSide - 1}), 255);
    EXPECT_EQ(CoverageAt({kSide - 2, kSide - 1}), 0);
    // A tolerance below 1 is brought up to 1 in the setting itself.
    EXPECT_EQ(g_PaintState.fillTolerance, 1);
}

TEST_F(FillTest, StampingPaintsEveryTexelOnceAtItsOwnPlace) {
    for (const QSize size :
         {QSize(1, 1), QSize(31, 62), QSize(32, 47), QSize(100, 15), QSize(16383, 2), QSize(3, 9973)}) {
        LoadCanvas(size.width(), size.height());
        CDIB coverage;
        ASSERT_TRUE(coverage.Create8Grey(size.width(), size.height()));
        FillWithNoise(coverage, 5);
        StampMask(coverage, 1);
        // A texel stamped twice would be more opaque than its mask value, and one stamped
        // elsewhere would show another texel's noise.
        for (int y = 0; y < size.height(); ++y)
            ASSERT_EQ(CoveragesOfRow(y), std::vector<int>(coverage.Row(y), coverage.Texel(size.width(), y))) << y;
    }
}

TEST_F(FillTest, TilesAreCountedFromTheFirstCoveredOneAtTheTopLeft) {
    LoadCanvas(93, 62);
    CDIB coverage;
    ASSERT_TRUE(coverage.Create8Grey(93, 62));
    // The map holds three tiles by two, numbered from 0. Rows are stored from the bottom, so y 61
    // lies in the top row of tiles.
    const QPoint tiles1And3And4[] = {{40, 61}, {0, 0}, {40, 0}};
    for (const QPoint texel : tiles1And3And4) *coverage.Texel(texel.x(), texel.y()) = 255;
    // Three dabs from tile 1 reach tiles 1, 2 and 3. Tile 2 has no coverage but still uses up a
    // dab, so tile 4 is left out.
    Brush().NumberOfDabs = 3;
    StampMask(coverage, 1);
    EXPECT_THAT((std::array{CoverageAt({40, 61}), CoverageAt({0, 0}), CoverageAt({40, 0})}), ElementsAre(255, 255, 0));
}

TEST_F(FillTest, AFillIsOneRefreshAndOneUndoStep) {
    struct : ViewListener {
        std::vector<QRect> changes;
        void OnTexelsChanged(int, const QRect& texels) override { changes.push_back(texels); }
        void OnPixelsChanged(const QRect&) override {}
    } views;
    LoadBusyScene(100, 70);
    AllocateUndoRing();
    const std::vector<CDIB> before = AllPlanes();
    g_ViewListener = &views;
    Fill(FillMode::All, {0, 0});
    // The listener is a local of this test, so the global pointer must be cleared before it goes
    // out of scope.
    g_ViewListener = nullptr;
    EXPECT_THAT(views.changes, ElementsAre(QRect(0, 0, 100, 70)));
    EXPECT_FALSE(AllPlanes() == before);
    UndoStep(UndoExtent::Stroke);
    EXPECT_TRUE(AllPlanes() == before);
}

TEST_F(FillTest, ARefusalEndsTheFillWithOneMessage) {
    LoadSquareScene(100, 100);
    Paint().SpecialPaintNo = PaintType::Inverse;
    Fill(FillMode::All, {0, 0});
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(FillTest, TheSeedsThatARegionOfManyStretchesKeepsAreMadeOnlyInTheMemoryLeft) {
    // Every other row of a comb is open, and the rows between have a tooth at every other texel. Each open row leaves a
    // seed for each tooth above it and below it: of the 512 x 512 texels, some 130,000 seeds of 8 bytes wait at once.
    // The mask takes 256 KB, and the marks of what the fill has visited 32 KB.
    constexpr int kSide = 512;
    // 512 KB above the reserve holds the mask and the marks, 288 KB together. The 224 KB left over
    // are far short of the 1 MB that the comb's seeds need.
    constexpr std::int64_t kLittle = kMemoryReserve + (512 << 10);
    g_PaintState.fillReference = MapChoice::Bump;
    g_PaintState.fillTolerance = 1;
    const struct {
        bool comb;
        std::int64_t memoryLeft;
        bool fits;
    } cases[] = {{false, kLittle, true}, {true, kLittle, false}, {true, kMemoryReserve + (64 << 20), true}};
    for (const auto& [comb, memoryLeft, fits] : cases) {
        SCOPED_TRACE(testing::Message() << comb << ' ' << memoryLeft);
        LoadCanvas(kSide, kSide);
        CDIB& bump = Canvas().Composite(MapType::Bump);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) *bump.Texel(x, y) = comb && y % 2 == 1 && x % 2 == 1 ? 128 : 0;
        }
        {
            const MemoryLeft left(memoryLeft);
            Fill(FillMode::Flood, {0, 0});
        }
        EXPECT_EQ(CoverageAt({0, 0}), fits ? 255 : 0);
        EXPECT_EQ(CoverageAt({kSide - 2, kSide - 1}), fits ? 255 : 0);
        EXPECT_EQ(std::exchange(user.messages, {}), fits ? QStringList() : QStringList{kOutOfMemoryText});
    }
}

// Its images are not loaded, or it uses none of them.
TEST_F(FillTest, ABitmapPaintWithoutImagesToPlaceFillsNothingAndSaysNothing) {
    LoadCanvas(40, 40);
    Paint().SpecialPaintNo = PaintType::BitmapPaint;
    for (const bool loaded : {false, true}) {
        GivePaintImages();
        Paint().ImagesLoaded = loaded;
        if (loaded) Paint().UseColourBitMap = Paint().UseBumpBitMap = Paint().UseAlphaBitMap = 0;
        const std::vector<CDIB> before = AllPlanes();
        Fill(FillMode::All, {0, 0});
        EXPECT_TRUE(AllPlanes() == before) << loaded;
        EXPECT_THAT(user.messages, testing::IsEmpty());
        // A fill with nothing to place must not leave an empty undo step behind.
        EXPECT_FALSE(IsUndoAvailable());
        EXPECT_EQ(g_CloneSource.sourceMaterial, CloneSource::kNone);
    }
}

TEST_F(FillTest, ABitmapPaintRepeatsItsPictureFromTheFirstTileAndBecomesTheCloneSource) {
    LoadSquareScene(62, 62);
    AddLayer(Canvas(), MapType::Colour, 0, 0);
    Paint().SpecialPaintNo = PaintType::BitmapPaint;
    GivePaintImages();
    Fill(FillMode::All, {0, 0});

    // The first dab, at 15, 46, shows the middle of the 13 x 9 picture.
    const Shade middle = PlaneReader(Paint().Images[PaintImage::Colour]).ShadeAt({6, 4});
    EXPECT_EQ(ValueAt({15, 46}), middle);
    // Three picture widths to the right and four heights down lie in the opposite tile. If each
    // tile began the picture afresh, the middle would not fall here, as the tile's side of 31 is
    // no multiple of 13 or 9.
    EXPECT_EQ(ValueAt({15 + 3 * 13, 46 - 4 * 9}), middle);
    EXPECT_EQ(g_CloneSource.sourceMaterial, CloneSource::kPaintImages);
    EXPECT_FALSE(g_CloneSource.mapFlags[MapType::Opacity]);
    EXPECT_TRUE(g_PaintState.textureMode);
}

}  // namespace
