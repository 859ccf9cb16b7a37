#include "render/frame.h"

#include <limits>

#include "render/pick.h"
#include "render/reference_renderer.h"
#include "render/refresh.h"
#include "render/render_scenes.h"
#include "render/seam.h"
#include "render/view_setup.h"
#include "support/memory_left.h"
#include "support/program_test.h"
#include "support/test_scenes.h"

namespace {

using testing::ElementsAre;

class FrameTest : public ProgramTest {
protected:
    FrameTest() {
        g_AmbientLevel = 0x4000;
        g_DiffuseLevel = 0x8000;
    }

    // A front face whose rows have 4, 3, 2 and 1 pixels, and whose pixels show the texels with the same coordinates.
    static MaterialRecord& LoadCornerTriangle() {
        return LoadFacesInPixels({{{{0, 0, 7}, {0, 4, 7, 0, kWholeMap}, {4, 0, 7, kWholeMap, 0}}}}, {5, 5});
    }

    static std::vector<int> BlueOfRow(int y, int width) {
        std::vector<int> row;
        row.reserve(width);
        for (int x = 0; x < width; ++x) row.push_back(qBlue(PixelAt(x, y)));
        return row;
    }
};

TEST_F(FrameTest, FlatShadingLeavesOutTheRightEdgeAndTheBottomRow) {
    LoadCornerTriangle().colour = 0xC86428;
    // An unknown level draws flat.
    for (const auto level : {RenderLevel::FlatShaded, RenderLevel{9}}) {
        RenderAt(level);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) {
                const bool inside = x + y < 4;
                EXPECT_EQ(PixelAt(x, y), inside ? 0x964B1EU : 0x909090U) << x << ", " << y;  // three quarters lit
                EXPECT_EQ(g_Scene.frameBuffer.zBuffer()[5 * y + x], inside ? 7 : -32768);
            }
        }
        EXPECT_EQ(g_Scene.faceDrawn[0], 0);
    }
}

TEST_F(FrameTest, EachTexturedLevelLightsTheTexelsItsOwnWay) {
    MaterialRecord& material = LoadCornerTriangle();
    material.Composite(MapType::Colour).Fill(200);
    *material.Composite(MapType::Colour).Texel(1, 0) = 100;
    *material.Composite(MapType::SelfIllum).Texel(3, 0) = 255;
    *material.Composite(MapType::Bump).Texel(1, 0) = 128 + 96;

    RenderAt(RenderLevel::FlatTextured);
    EXPECT_THAT(BlueOfRow(0, 4), ElementsAre(150, 75, 150, 150));
    RenderAt(RenderLevel::SmoothTextured);
    EXPECT_THAT(BlueOfRow(0, 4), ElementsAre(150, 75, 150, 199));
    // Slopes of 96 levels tilt the normal by 3/4: both ways on the raised texel, whose cosine becomes 0.686, and one
    // way on its two neighbours, whose cosine becomes 0.8.
    RenderAt(RenderLevel::SmoothBumped);
    EXPECT_THAT(BlueOfRow(0, 4), ElementsAre(150, 59, 129, 199));
    EXPECT_THAT(BlueOfRow(1, 3), ElementsAre(150, 129, 150));
}

TEST_F(FrameTest, SmoothLightRunsBetweenTheCorners) {
    LoadCornerTriangle().Composite(MapType::Colour).Fill(128);
    g_Scene.cornerNormals[2][2][0] = 1;  // the right corner is turned away from the light
    RenderAt(RenderLevel::SmoothTextured);
    EXPECT_THAT(BlueOfRow(0, 4), ElementsAre(96, 80, 64, 48));
    g_DualLight = 1;
    RenderAt(RenderLevel::SmoothTextured);
    EXPECT_THAT(BlueOfRow(0, 4), ElementsAre(96, 96, 96, 96));
}

// Where the bump map is flat the light is ambient + (diffuse × nz) >> 15, the product being stepped across the face as
// a value of its own. Here nz falls by 1023 over 1024 pixels, so that a step of nz, 1023 / 1024, truncates to nothing,
// while the product steps by (0x8000 × -1023) / 1024 = -32736.
TEST_F(FrameTest, FlatBumpLightStepsTheProductOfTheDiffuseLevelAndNz) {
    LoadFacesInPixels({{{{0, 0, 7}, {0, 2, 7}, {1024, 0, 7}}}}, {1025, 3}).Composite(MapType::Colour).Fill(255);
    g_Scene.cornerNormals[2][2][0] = -31745.0F / 32768;
    RenderAt(RenderLevel::SmoothBumped);
    // 255 × (0x4000 + (0x8000 × 32768 - 32736 × x) >> 15) >> 16
    EXPECT_EQ(qBlue(PixelAt(0, 0)), 191);
    EXPECT_EQ(qBlue(PixelAt(512, 0)), 189);
    EXPECT_EQ(qBlue(PixelAt(1023, 0)), 187);
}

// Where the bump map tilts the normal, the light is k = (nz × 32768) / n, the product nz × 32768 being stepped across
// the face as a value of its own too. Here nz steps by (29000 - 32000) / 128 = -23 along a row and by -7 down the face,
// while the product steps by exactly -768000 and -256000, keeping what the steps of nz lose. Alternate columns of
// heights 128 and 129 tilt the normal by one bump level at every pixel.
TEST_F(FrameTest, TiltedBumpLightDividesTheProductOfNzAndTheUnitSteppedOnItsOwn) {
    constexpr int kSide = 128;
    MaterialRecord& material =
        LoadFacesInPixels({{{{0, 0, 7}, {0, kSide, 7, 0, kWholeMap}, {kSide, 0, 7, kWholeMap, 0}}}},
                          {kSide + 1, kSide + 1}, {kSide, kSide});
    material.Composite(MapType::Colour).Fill(255);
    CDIB& bump = material.Composite(MapType::Bump);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) *bump.Texel(x, y) = static_cast<std::uint8_t>(128 + x % 2);
    }
    g_Scene.lightA = 0;  // light space is model space
    const std::array nz = {32000, 31000, 29000};
    for (int corner = 0; corner < 3; ++corner) g_Scene.cornerNormals[corner][2][0] = nz[corner] / 32768.0F;
    RenderAt(RenderLevel::SmoothBumped);

    // At (1, 74): nz = 32000 - 74 × 7 - 23 = 31459 and nz × 32768 = 1048576000 - 74 × 256000 - 768000 = 1028864000;
    // n = trunc(√(256² + 31459²)) = 31460, so k = 32703, where 31459 × 32768 / n would give 32766; and
    // 255 × (0x4000 + 32703) >> 16 = 190.
    EXPECT_EQ(qBlue(PixelAt(1, 74)), 190);
    EXPECT_TRUE(g_Scene.frameBuffer == RenderReference(g_Scene, g_RenderLevel).pixels);
}

TEST_F(FrameTest, ATiltThatCancelsTheNormalLeavesTheAmbientLight) {
    MaterialRecord& material = LoadCornerTriangle();
    g_Scene.lightA = 0;
    for (auto& [x, y, z] : g_Scene.cornerNormals) std::tie(x[0], y[0], z[0]) = std::tuple(0.5F, 0.0F, 0.0F);
    for (int row = 0; row < 4; ++row) *material.Composite(MapType::Bump).Texel(1, row) = 128 + 64;
    RenderAt(RenderLevel::SmoothBumped);
    EXPECT_EQ(PixelAt(1, 1), 0x202020U);
}

TEST_F(FrameTest, RandomScenesEqualTheReference) {
    for (unsigned seed = 0; seed < 60; ++seed) {
        std::mt19937 random(seed);
        LoadRandomScene(random);
        for (const int level : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", level " << level);
            RenderAt(static_cast<RenderLevel>(level));
            const ReferenceFrame expected = RenderReference(g_Scene, g_RenderLevel);
            ASSERT_EQ(g_Scene.faceDrawn, expected.faceDrawn);
            ASSERT_TRUE(std::equal(expected.depths.begin(), expected.depths.end(), g_Scene.frameBuffer.zBuffer()));
            ASSERT_TRUE(g_Scene.frameBuffer == expected.pixels);
        }
    }
}

TEST_F(FrameTest, AFaceFarLargerThanTheViewStillFillsIt) {
    LoadFacesInPixels({{{{-4e6, -4e6}, {-4e6, 9e6, 0, 0, INT32_MAX}, {9e6, -4e6, 0, INT32_MIN, 0}}}}, {7, 5});
    RenderAt(RenderLevel::SmoothBumped);
    for (int y = 0; y < 5; ++y) EXPECT_THAT(BlueOfRow(y, 7), testing::Each(96));
}

// What this guards against shows under the sanitizers.
TEST_F(FrameTest, SurvivesAnyViewAndAnyNumbers) {
    using Limits = std::numeric_limits<float>;
    std::mt19937 random(1);
    for (const float odd : {0.0F, -3.0F, 1e5F, 1e30F, -Limits::infinity(), Limits::quiet_NaN()}) {
        LoadRandomScene(random);
        g_AmbientLevel = INT32_MAX;
        g_DiffuseLevel = odd > 0 ? INT32_MAX : INT32_MIN;
        for (float* value : {&g_Scene.x[1], &g_Scene.normalX[2], &g_Scene.cornerNormals[0][1][3], &g_Scene.modelScale,
                             &g_Scene.zoom, &g_Scene.panY}) {
            *value = odd;
            for (const QSize view : {QSize(0, 0), QSize(9, 0), QSize(1, 1), QSize(33, 20)}) {
                SetViewSize(view);
                for (const RenderLevel level : kTexturedLevels) {
                    RenderAt(level);
                    PickFaceAtPoint(g_Scene, {INT32_MIN, INT32_MAX});
                    PickFaceAtPoint(g_Scene, {0, 0});
                    const CDIB drawn = g_Scene.frameBuffer;
                    RefreshTexelRect3D(1, {-5, -5, 100, 100});
                    ASSERT_TRUE(g_Scene.frameBuffer == drawn);
                }
            }
        }
    }
}

TEST_F(FrameTest, AViewWithoutTheMemoryForItsFrameShowsAndPicksNothingUntilItIsMadeAgain) {
    LoadSquareScene(8, 8);
    {
        const MemoryLeft none(kMemoryReserve);
        SetViewSize({300, 300});
    }
    ASSERT_TRUE(g_Scene.frameBuffer.IsEmpty());
    ZoomExtents(g_Scene);
    for (const RenderLevel level : kTexturedLevels) {
        RenderAt(level);
        EXPECT_FALSE(PickFaceAtPoint(g_Scene, {150, 150}));
        RefreshTexelRect3D(1, {0, 0, 8, 8});
        EXPECT_TRUE(g_Scene.frameBuffer.IsEmpty());
    }
    SetViewSize({300, 300});
    RenderAt(RenderLevel::FlatTextured);
    EXPECT_TRUE(PickFaceAtPoint(g_Scene, {150, 150}));
}

TEST(SeamTest, ClosesOnlySpreadsOfMoreThanFourFifthsOfTheMap) {
    EXPECT_THAT(CloseSeam({0xDCCC, 0x1000, 0x7FFF}), ElementsAre(0xDCCC, 0x1000, 0x7FFF));
    EXPECT_THAT(CloseSeam({0xDCCD, 0x1000, 0x8000}), ElementsAre(0xDCCD, 0x11000, 0x8000));
    EXPECT_THAT(CloseSeam({0x10000, 0, 0x7FFF}), ElementsAre(0x10000, 0x10000, 0x17FFF));
    EXPECT_THAT(CloseSeam({0x10001, 0, 0x9000}), ElementsAre(0x10001, 0x20000, 0x9000));
}

}  // namespace
