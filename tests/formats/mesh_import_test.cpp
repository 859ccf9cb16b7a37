/*
 * Runs ImportMeshFile on whole model files, with the extension choosing the format. It checks the
 * counts of the scene that results, that a failure leaves no scene behind, and that a model too
 * large for the memory left is refused with a message. The samples also go on through
 * LoadMaterialMaps, which works on the scene that the import has just filled.
 */
#include "formats/mesh_import.h"

#include "formats/format_test.h"
#include "formats/map_search.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "support/memory_left.h"
#include "support/project_files.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MeshImportTest = FormatTest;

// The counts come from a separate walk over the files' chunks.
TEST_F(MeshImportTest, OtherProgramsModelsLoadWithTheirCounts) {
    // The four numbers are objects, vertices, faces and materials, and the default material is not
    // counted.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {"3DS/CameraRollAnim.3ds", {1, 26, 12, 0}},
        {"3DS/CameraRollAnimWithChildObject.3ds", {2, 52, 24, 0}},
        {"3DS/RotatingCube.3DS", {1, 26, 12, 0}},
        {"3DS/TargetCameraAnim.3ds", {1, 26, 12, 0}},
        {"3DS/cube_with_diffuse_texture.3DS", {1, 32, 12, 1}},
        {"3DS/cube_with_specular_texture.3DS", {1, 32, 12, 1}},
        {"3DS/cubes_with_alpha.3DS", {5, 130, 60, 5}},
        {"3DS/fels.3ds", {1, 386, 768, 1}},
        {"3DS/test1.3ds", {9, 288, 108, 3}},
        {"LWO/LWOB/ConcavePolygon.lwo", {1, 64, 64, 1}},
        {"LWO/LWOB/MappingModes/bluewithcylindrictexz.lwo", {1, 8, 12, 1}},
        {"LWO/LWOB/sphere_with_mat_gloss_10pc.lwo", {1, 266, 528, 1}},
        {"LWO/LWOB/sphere_with_mat_gloss_50pc.lwo", {1, 266, 528, 1}},
    };
    for (const auto& [name, counts] : cases) {
        ASSERT_TRUE(ImportMeshFile(kTestModels + name, ExtensionOf(name), g_Scene)) << name;
        EXPECT_EQ((std::array{g_Scene.objectCount, g_Scene.vertexCount, g_Scene.faceCount, g_Scene.materialCount}),
                  counts)
            << name;
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(MeshImportTest, AFailureLeavesNoScene) {
    for (const char* name :
         {"LWO/LWO2/boxuv.lwo", "invalid/empty.lwo", "invalid/empty.3ds", "3DS/test.png", "no.3ds"}) {
        // Puts a scene in place first, so that the check below shows the failed import removing it
        // and not merely finding none.
        MakeMaterials(1);
        EXPECT_FALSE(ImportMeshFile(kTestModels + name, ExtensionOf(name), g_Scene)) << name;
        EXPECT_EQ(g_Scene.objectCount, kNoScene);
    }
    // Only the file that cannot be opened brings a message here; the others are refused without
    // one.
    EXPECT_THAT(user.messages, ElementsAre("Error: Unable to open file " + kTestModels + "no.3ds"));
}

// The arrays of a face take more than 64 bytes: its corners, their normals and texture positions, and its own normal.
TEST_F(MeshImportTest, AModelThatDoesNotFitInTheMemoryLeftIsRefusedBeforeItsArraysAreMade) {
    const std::pair<const char*, int> cases[] = {{"3DS/fels.3ds", 768},
                                                 {"LWO/LWOB/sphere_with_mat_gloss_10pc.lwo", 528}};
    for (const auto& [name, faces] : cases) {
        {
            // For 768 faces this is 48 KB. At four bytes a number a face takes 12 for its corners,
            // 36 for their normals, 24 for texture positions and 12 for its own normal: 84 in all,
            // before any vertex is counted.
            const MemoryLeft left(kMemoryReserve + std::int64_t{faces} * 64);
            EXPECT_FALSE(ImportMeshFile(kTestModels + name, ExtensionOf(name), g_Scene)) << name;
            EXPECT_EQ(g_Scene.objectCount, kNoScene);
        }
        {
            // This import has to succeed, because the last limit is worked out from the counts it
            // leaves in g_Scene.
            const MemoryLeft left(kMemoryReserve + (1 << 20));
            EXPECT_TRUE(ImportMeshFile(kTestModels + name, ExtensionOf(name), g_Scene)) << name;
        }
        // Room for the arrays is not enough: the corner normals are built once they are filled.
        const MemoryLeft left(kMemoryReserve + SceneArrayBytes(g_Scene));
        EXPECT_FALSE(ImportMeshFile(kTestModels + name, ExtensionOf(name), g_Scene)) << name;
    }
    // Two refusals for each of the two models, with one message for each.
    EXPECT_THAT(user.messages, ElementsAre(kOutOfMemoryText, kOutOfMemoryText, kOutOfMemoryText, kOutOfMemoryText));
}

TEST_F(MeshImportTest, TheSamplesAreMappedAndNeedNoMapFiles) {
    for (const QString name : {"vase.3ds", "toadstool.3ds", "pumpkin.lwo"}) {
        ASSERT_TRUE(ImportMeshFile(SourcePath("samples/" + name), ExtensionOf(name), g_Scene));
        ASSERT_TRUE(LoadMaterialMaps(g_Scene, questions));
        for (const ObjectRecord& object : g_Scene.objects) EXPECT_EQ(object.flags, ObjectFlags::Mapped);
        // Each face must have a material that can be painted, so none may fall back on one that
        // cannot.
        EXPECT_TRUE(std::ranges::all_of(g_Scene.faceMaterial, [](int index) { return g_Scene.IsPaintable(index); }));
    }
    EXPECT_THAT(user.messages + user.questions, IsEmpty());
}

}  // namespace
