/*
 * Checks that a failed scene allocation ends the process with a message, and that a texel index
 * turned into a map fraction comes back unchanged.
 */
#include "scene/scene.h"

#include "scene/texture_position.h"
#include "support/program_test.h"

TEST(Scene, AFailedAllocationIsNamedAndEndsTheProcessWithAnError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SceneData scene{.objectCount = 1, .vertexCount = -1};
    EXPECT_EXIT(AllocateSceneArrays(scene, false), testing::ExitedWithCode(1),
                "Couldn't allocate memory for vertices.\nApplication Terminating Ungracefully");
}

TEST(TexturePosition, EveryTexelCanBeAddressed) {
    for (const int size : {1, 300, 1000, 16383}) {
        for (int index = 0; index < size; ++index) ASSERT_EQ(TexelIndexAt(FractionOfTexel(index, size), size), index);
    }
    // One step before the map's start wraps round to its last texel, 299 of 300.
    EXPECT_EQ(TexelIndexAt(-1, 300), 299);
}
