/*
 * Checks that picking the face under a pixel agrees with the frame last rendered. The tests load a
 * scene into the shared g_Scene, render it with RenderAt and only then pick, because a pick
 * answers for the last frame and not for the current settings. Face numbers come back through
 * FaceAt, and positions on the map come straight from PickFaceAtPoint.
 */
#include "render/pick.h"

#include "render/render_scenes.h"
#include "render/view_setup.h"
#include "support/memory_left.h"
#include "support/program_test.h"
#include "support/test_scenes.h"

namespace {

using PickTest = ProgramTest;

constexpr int kMiss = -1;

int FaceAt(int x, int y) {
    const auto hit = PickFaceAtPoint(g_Scene, {x, y});
    return hit ? hit->face : kMiss;
}

// A front face with a right angle at (x, y).
TestFace Corner(float x, float y, float side, float depth) {
    // The long side runs where the offsets from (x, y) add up to side, so Corner(4, 4, 6, 9)
    // reaches the pixels whose x + y is at most 14. The order of the corners makes it a front
    // face.
    return {{{x, y, depth}, {x, y + side, depth}, {x + side, y, depth}}};
}

TEST_F(PickTest, ReturnsTheTexelThatTheFrameShows) {
    MaterialRecord& material = LoadSquareScene(8, 8);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            material.Composite(MapType::Colour).Texel(column, row)[0] = static_cast<std::uint8_t>(8 * row + column);
        }
    }
    // Full ambient light without diffuse light leaves the colours unscaled, so the blue byte of a
    // pixel is the number written into its texel, 8 * row + column.
    g_AmbientLevel = 0x10000;
    g_DiffuseLevel = 0;
    g_Scene.rotY = 90;
    g_Scene.rotZ = 50;
    SetViewSize({300, 300});
    ZoomExtents(g_Scene);
    RenderAt(RenderLevel::FlatTextured);

    // The frame starts from whole pixels and the pick does not, so they may differ at the border of a texel.
    const auto isWellInside = [](int fraction) { return fraction % 0x2000 > 0x400 && fraction % 0x2000 < 0x1C00; };
    // With eight texels to the map, a texel is 0x2000 wide. The filter drops an eighth of that at
    // either side.
    int compared = 0;
    for (int y = 0; y < 300; y += 3) {
        for (int x = 0; x < 300; x += 3) {
            const auto hit = PickFaceAtPoint(g_Scene, {x, y});
            if (!hit || !isWellInside(hit->position.u) || !isWellInside(hit->position.v)) continue;
            const QPoint texel = TexelAt(hit->position, material);
            ASSERT_EQ(qBlue(PixelAt(x, y)), 8 * texel.y() + texel.x()) << x << ", " << y;
            ++compared;
        }
    }
    // Keeps the test from passing on an empty comparison, since points that miss or lie near a
    // border are skipped among the 10000 tried.
    EXPECT_GT(compared, 2000);
}

TEST_F(PickTest, TakesTheNearestFaceThatIsNotFrozenAndTheLaterOfTwoThatTie) {
    // The greater depth is nearer. Face 1 ends where x + y is 14, so (7, 7) still hits it and (8,
    // 7) does not; there faces 0 and 2 tie at depth 5 and the later one wins. At (48, 48) the sum
    // of 96 is past face 0 but within the 99 of face 3.
    LoadFacesInPixels({Corner(0, 0, 90, 5), Corner(4, 4, 6, 9), Corner(0, 0, 30, 5), Corner(0, 0, 99, 1)}, {100, 100});
    RenderAt(RenderLevel::FlatTextured);
    EXPECT_EQ(FaceAt(5, 5), 1);
    EXPECT_EQ(FaceAt(7, 7), 1);  // on its edge
    EXPECT_EQ(FaceAt(8, 7), 2);
    EXPECT_EQ(FaceAt(40, 40), 0);
    EXPECT_EQ(FaceAt(48, 48), 3);
    EXPECT_EQ(FaceAt(50, 50), kMiss);
    g_Scene.objects[1].flags = ObjectFlags::Frozen;
    EXPECT_EQ(FaceAt(5, 5), 2);
}

TEST_F(PickTest, FindsFacesOfEverySizeAtTheirFarCornersAlsoBeyondTheView) {
    for (int side = 1; side < 300; ++side) {
        // Runs from 37 down to -3, so some faces begin left of and above the view, while the long
        // ones end far outside its 130 by 70 pixels.
        const int start = 37 - side % 41;
        LoadFacesInPixels({Corner(float(start), float(start), float(side), 0)}, {130, 70});
        RenderAt(RenderLevel::FlatTextured);
        const int expected = start + side >= 0 ? 0 : kMiss;
        ASSERT_EQ(FaceAt(start + side, start), expected) << side;
        ASSERT_EQ(FaceAt(start, start + side), expected) << side;
        ASSERT_EQ(FaceAt(start + side + 1, start), kMiss) << side;
    }
}

TEST_F(PickTest, MissesWhatTheLastFrameDidNotTextureAndBackFaces) {
    std::vector faces = {Corner(0, 0, 8, 0), Corner(10, 0, 8, 0), Corner(20, 0, 8, 0), Corner(30, 0, 8, 0)};
    // Exchanging two corners reverses the winding and makes face 3 a back face. Forcing two-sided
    // drawing below does not make it pickable.
    std::swap(faces[3][1], faces[3][2]);
    LoadFacesInPixels(faces, {40, 10});
    g_Scene.objects[1].flags = ObjectFlags::Hidden;
    g_Scene.faceMaterial[2] = 0;
    g_ForceTwoSided = 1;
    RenderAt(RenderLevel::SmoothBumped);
    EXPECT_EQ(FaceAt(2, 2), 0);
    for (const int x : {12, 22, 32}) EXPECT_EQ(FaceAt(x, 2), kMiss) << x;

    for (const RenderLevel level : {RenderLevel::WireFrame, RenderLevel::FlatShaded}) {
        RenderAt(level);
        EXPECT_EQ(FaceAt(2, 2), kMiss);
    }
}

// The faces on screen are filed in a grid at the first pick after a frame, which takes memory that grows with the faces
// and the view.
TEST_F(PickTest, PicksAlikeWithoutRoomForItsGrid) {
    std::mt19937 random;
    for (int round = 0; round < 20; ++round) {
        LoadRandomScene(random);
        SetViewSize({600, 400});
        RenderAt(kTexturedLevels[round % kTexturedLevels.size()]);
        std::vector<int> faces;
        // Reserved beforehand for the 200 by 134 points, so that storing the results takes no heap
        // while memory is short and the measured growth is that of the picks.
        faces.reserve(std::size_t{200} * 134);
        {
            const MemoryLeft none(kMemoryReserve);
            const std::int64_t heap = HeapBytesInUse();
            for (int y = 0; y < 400; y += 3) {
                for (int x = 0; x < 600; x += 3) faces.push_back(FaceAt(x, y));
            }
            // Growth this small shows that the picks did without the grid. The same points are
            // then picked again with memory available and must give the same faces.
            ASSERT_LT(HeapBytesInUse() - heap, 4096) << "round " << round;
        }
        std::size_t next = 0;
        for (int y = 0; y < 400; y += 3) {
            for (int x = 0; x < 600; x += 3) ASSERT_EQ(FaceAt(x, y), faces[next++]) << "round " << round;
        }
    }
}

TEST_F(PickTest, CrossesASeamTheShortWay) {
    // U goes from 0xF000 to 0x1000, which across the seam means 0x11000, so halfway along the long
    // side it is 0x10000. V has no wrap flag and is averaged as it stands, to 0x8000.
    LoadFacesInPixels({{{{0, 0, 0, 0xF000, 0xF000}, {0, 8, 0, 0xF000, 0x1000}, {8, 0, 0, 0x1000, 0xF000}}}}, {9, 9});
    g_Scene.faceFlags[0] |= FaceFlags::WrapU;
    RenderAt(RenderLevel::FlatTextured);
    EXPECT_EQ(PickFaceAtPoint(g_Scene, {4, 4}).value().position, (TexturePosition{0x10000, 0x8000}));
}

}  // namespace
