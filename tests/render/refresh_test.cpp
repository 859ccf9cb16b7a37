/*
 * Paints into the maps of a scene that is already on screen and checks that the partly refreshed
 * frame equals one drawn afresh. Scribble writes texels and reports them through ShowTexelChange,
 * and the fixture, registered as the view listener, collects the rectangles and notices that come
 * back. A frame must have been rendered before a dab can refresh it. The tests also cover dabs
 * across the map's edge, settings changed after the frame, lack of memory and changes gathered
 * under a hold.
 */
#include "render/refresh.h"

#include <algorithm>
#include <span>
#include <vector>

#include <QPainter>

#include "render/fragment.h"
#include "render/frame.h"
#include "render/render_scenes.h"
#include "render/scene_raster.h"
#include "render/view_listener.h"
#include "render/view_setup.h"
#include "scene/texture_position.h"
#include "support/memory_left.h"
#include "support/program_test.h"
#include "support/test_scenes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Registers itself as the listener for the life of a test. The destructor clears the global
// pointer, so that no notice goes to a fixture that is gone.
class RefreshTest : public ProgramTest, ViewListener {
protected:
    RefreshTest() { g_ViewListener = this; }
    ~RefreshTest() override { g_ViewListener = nullptr; }

    // The rectangle may reach past the map: the writes wrap round, but the report gets it
    // unwrapped. Only the first byte of a texel changes in each map, and the report comes after
    // the last write because the refresh reads the new texels.
    void Scribble(int material, const QRect& texels) {
        MaterialRecord& record = g_Scene.materials[material];
        for (int y = texels.top(); y <= texels.bottom(); ++y) {
            for (int x = texels.left(); x <= texels.right(); ++x) {
                for (const MapType type : kMapTypes) {
                    *record.CurrentImage(type).Texel(WrapIndex(x, record.layerWidth),
                                                     WrapIndex(y, record.layerHeight)) =
                        static_cast<std::uint8_t>(random());
                }
            }
        }
        ShowTexelChange(material, texels);
    }

    static void LoadSquare(RenderLevel level) {
        LoadSquareScene(64, 64);
        SetViewSize({100, 100});
        ZoomExtents(g_Scene);
        RenderAt(level);
    }

    // Keeps the refreshed frame before drawing over it. Afterwards g_Scene holds the fresh frame,
    // so a second call no longer tests the earlier refresh.
    static bool FrameEqualsRedraw() {
        const CDIB refreshed = g_Scene.frameBuffer;
        RenderFrame(g_Scene);
        return g_Scene.frameBuffer == refreshed;
    }

    // Starts from the fixed default seed, so a failing round comes up again on the next run.
    std::mt19937 random;
    std::vector<QRect> texelChanges;
    std::vector<QRect> pixelChanges;
    int framesOutOfDate = 0;

private:
    void OnTexelsChanged(int, const QRect& texels) override { texelChanges.push_back(texels); }
    void OnPixelsChanged(const QRect& pixels) override { pixelChanges.push_back(pixels); }
    void OnFrameOutOfDate() override { ++framesOutOfDate; }
};

TEST_F(RefreshTest, LeavesRandomScenesEqualToAFullRedraw) {
    const auto between = [&](int low, int high) { return RandomBetween(random, low, high); };
    for (int round = 0; round < 60; ++round) {
        LoadRandomScene(random);
        for (const RenderLevel level : kTexturedLevels) {
            RenderAt(level);
            // Needs pixels of its own, since the dabs change the frame buffer in place.
            const QImage before = g_Scene.frameBuffer.AsQImage().copy();
            pixelChanges.clear();
            {
                std::optional<RefreshHold> hold;
                // Odd rounds gather the four dabs under one hold, which ends with the block and so
                // before the rectangles are used. Even rounds refresh after each dab.
                if (round % 2) hold.emplace();
                for (int dab = 0; dab < 4; ++dab) {
                    Scribble(between(1, 2), {between(-100, 100), between(-100, 100), between(1, 40), between(1, 40)});
                }
            }
            // What a window shows that repaints only where it is told to.
            QImage shown = before;
            QPainter painter(&shown);
            for (const QRect& pixels : pixelChanges) g_Scene.frameBuffer.Draw(painter, pixels);
            painter.end();

            RenderFrame(g_Scene);
            ASSERT_TRUE(shown == g_Scene.frameBuffer.AsQImage()) << "round " << round << ", level " << int(level);
        }
    }
}

TEST_F(RefreshTest, ShowsDabsAtTheEdgesOfASquareThatTakesTheWholeMap) {
    for (const RenderLevel level : kTexturedLevels) {
        LoadSquare(level);
        // On the map of 64 texels the second dab ends at the last texel, and the third covers
        // columns 62, 63, 0, 1 and 2.
        for (const QRect dab : {QRect(30, 30, 3, 3), QRect(60, 60, 4, 4), QRect(-2, 10, 5, 5), QRect(0, 0, 1, 1)}) {
            const CDIB before = g_Scene.frameBuffer;
            Scribble(1, dab);
            EXPECT_FALSE(g_Scene.frameBuffer == before);
            EXPECT_TRUE(FrameEqualsRedraw());
        }
    }
}

TEST_F(RefreshTest, RepaintsJustThePixelsOfTheTexels) {
    // The map's 8 texels span 8 pixels, so texel (2, 3) is pixel (2, 3). Texel (7, 7) lies beyond
    // the long side, where x + y is 8.
    LoadFacesInPixels({{{{0, 0}, {0, 8, 0, 0, kWholeMap}, {8, 0, 0, kWholeMap, 0}}}}, {9, 9}, {8, 8});
    RenderAt(RenderLevel::SmoothTextured);
    Scribble(1, {2, 3, 1, 1});
    Scribble(1, {7, 7, 1, 1});  // not on the face
    EXPECT_THAT(pixelChanges, ElementsAre(QRect(2, 3, 1, 1)));
}

TEST_F(RefreshTest, FollowsTheFrameOnScreenRatherThanTheSettingsForTheNext) {
    LoadSquare(RenderLevel::SmoothBumped);
    // The dab has to be drawn with the level and light of the frame on screen. Both are put back
    // before the redraw, which would otherwise differ for that reason alone.
    g_RenderLevel = RenderLevel::WireFrame;
    g_Scene.lightA += 100;
    Scribble(1, {10, 10, 20, 20});
    g_RenderLevel = RenderLevel::SmoothBumped;
    g_Scene.lightA -= 100;
    EXPECT_TRUE(FrameEqualsRedraw());
}

TEST_F(RefreshTest, LeavesTheFrameAloneUnlessItShowsThePaintOfThisScene) {
    for (const RenderLevel level : {RenderLevel::WireFrame, RenderLevel::FlatShaded}) {
        LoadSquare(RenderLevel::SmoothBumped);
        RenderAt(level);
        Scribble(1, {0, 0, 64, 64});
    }
    LoadSquare(RenderLevel::SmoothBumped);
    Scribble(1, {0, 0, 1, 1});
    // Takes away the one rectangle that the dab on the valid frame should give. The dab after it
    // lands in a scene that has been loaded but not rendered, and must add none.
    pixelChanges.pop_back();
    LoadSquareScene(8, 8);
    Scribble(1, {0, 0, 8, 8});
    EXPECT_THAT(pixelChanges, IsEmpty());
    // Two dabs in the loop and two after it: the texels are reported even when the frame is left
    // alone.
    EXPECT_EQ(texelChanges.size(), 4U);
}

// The index of the frame's fragments is made at the first change after a frame: room for its fragments first, then its
// runs as the frame is rasterised again.
TEST_F(RefreshTest, AFrameWithoutRoomForItsIndexIsLeftAsItWasAndDrawnAgainWhole) {
    LoadSquare(RenderLevel::SmoothBumped);
    // A view of the live depth buffer, so it shows later changes; depthsBefore holds the copy to
    // compare with.
    const std::span depths(g_Scene.frameBuffer.zBuffer(), std::size_t{100} * 100);
    // Counts the covered pixels, from which the second amount of room is worked out as one
    // Fragment for each.
    const auto shown = std::ranges::count_if(depths, [](std::int16_t depth) { return depth != kEmptyDepth; });
    ASSERT_GT(shown, 1000);
    // No room, and room for the fragments but not for all of their runs, which fills up as the frame is rasterised.
    for (const std::int64_t room : {std::int64_t{0}, std::int64_t{shown} * std::int64_t{sizeof(Fragment)} + 1024}) {
        SCOPED_TRACE(room);
        RenderFrame(g_Scene);
        const CDIB before = g_Scene.frameBuffer;
        const std::vector depthsBefore(depths.begin(), depths.end());
        {
            // Gives back what the index held.
            const MemoryLeft none(kMemoryReserve);
            EXPECT_FALSE(PrepareTexelChange(1));
        }
        {
            const ShrinkingMemoryLeft left(kMemoryReserve + room);
            Scribble(1, {10, 10, 20, 20});
        }
        EXPECT_TRUE(g_Scene.frameBuffer == before);
        EXPECT_TRUE(std::ranges::equal(depths, depthsBefore));
        // Exactly one notice asks for a new frame. The exchange sets the count back for the next
        // round.
        EXPECT_EQ(std::exchange(framesOutOfDate, 0), 1);
        EXPECT_THAT(pixelChanges, IsEmpty());

        // Only a frame whose depths were left as they were takes the change as a full redraw would.
        EXPECT_TRUE(PrepareTexelChange(1));
        Scribble(1, {10, 10, 20, 20});
        // The failed dab changed the texels but not the frame. This one covers the same rectangle,
        // so it also brings the pixels that were left stale up to date.
        EXPECT_THAT(std::exchange(pixelChanges, {}), SizeIs(1));
        EXPECT_TRUE(FrameEqualsRedraw());
        EXPECT_EQ(framesOutOfDate, 0);
    }
}

TEST_F(RefreshTest, AHoldGathersAStrokeAcrossTheEdgeIntoItsTwoEnds) {
    LoadSquare(RenderLevel::SmoothTextured);
    {
        const RefreshHold outer;
        // Seven dabs, 5 wide, cover columns 55 to 71. On a map 64 wide that is 55 to 63 and,
        // wrapped, 0 to 7, hence the widths of 9 and 8 below.
        for (int x = 55; x <= 67; x += 2) {
            const RefreshHold inner;
            Scribble(1, {x, 20, 5, 5});
        }
        const MaterialRecord& material = g_Scene.materials[1];
        // A hold delays the notices but not the compositing. The inner holds have ended here and
        // have reported nothing, because the outer one is still open.
        EXPECT_TRUE(material.Composite(MapType::Bump) == material.CurrentImage(MapType::Bump));
        EXPECT_THAT(texelChanges, IsEmpty());
        EXPECT_THAT(pixelChanges, IsEmpty());
    }
    EXPECT_THAT(texelChanges, UnorderedElementsAre(QRect(55, 20, 9, 5), QRect(0, 20, 8, 5)));
    EXPECT_EQ(pixelChanges.size(), 1U);
}

}  // namespace
