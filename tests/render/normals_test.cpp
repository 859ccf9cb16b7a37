/*
 * Checks the normals that are built for the corners of faces, from which smooth shading gets its
 * light. Load fills a scene with points and faces, BuildNormals works on it, and Normal reads back
 * one corner of one face. The cases cover which faces are averaged together, what faces without a
 * usable normal get, and a vertex shared by very many faces.
 */
#include "render/normals.h"

#include <algorithm>
#include <cmath>

#include "support/program_test.h"

namespace {

using Triple = std::array<float, 3>;

struct Face {
    int a, b, c;
    int group;
};

class NormalsTest : public ProgramTest {
protected:
    // The origin, a point on each axis, the origin again, and a point in line with the first two.
    static inline const std::vector<Triple> kPoints = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0},
                                                       {0, 0, 2}, {0, 0, 0}, {5, 0, 0}};

    void Load(const std::vector<Face>& faces, const std::vector<Triple>& points = kPoints) {
        scene.objectCount = 1;
        scene.vertexCount = static_cast<int>(points.size());
        scene.faceCount = static_cast<int>(faces.size());
        // The arrays are allocated for the counts set above, so these must come first and the
        // elements after.
        AllocateSceneArrays(scene, false);
        scene.objects[0] = {.vertexCount = scene.vertexCount, .faceCount = scene.faceCount};
        for (int i = 0; i < scene.vertexCount; ++i)
            std::tie(scene.x[i], scene.y[i], scene.z[i]) = std::tuple_cat(points[i]);
        for (int i = 0; i < scene.faceCount; ++i) {
            std::tie(scene.vertexA[i], scene.vertexB[i], scene.vertexC[i], scene.smoothing[i]) =
                std::tie(faces[i].a, faces[i].b, faces[i].c, faces[i].group);
        }
    }

    Triple Normal(int face, int corner) const {
        const auto& [x, y, z] = scene.cornerNormals[corner];
        return {x[face], y[face], z[face]};
    }

    static auto Is(float x, float y, float z) { return testing::Pointwise(testing::FloatNear(1e-4F), Triple{x, y, z}); }

    SceneData scene;
};

constexpr float kHalfRoot2 = 0.70711F;

// The faces point along z, x and y in turn. Smoothing the first and last at the origin gives (0,
// 1, 1) scaled to length 1, or 0.70711 for y and z.
TEST_F(NormalsTest, FacesAreSmoothedOnlyWithinOneGroupObjectAndVertex) {
    // Two faces at right angles along the x axis, with one of another group between them.
    const struct {
        const char* name;
        int firstGroup;
        Face last;
        bool ownObject;
        bool smoothed;
    } cases[] = {{"one group", 5, {1, 0, 3, 5}, false, true},
                 {"groups that share a bit", 5, {1, 0, 3, 7}, false, false},
                 {"group 0", 0, {1, 0, 3, 0}, false, false},
                 {"another vertex at the same place", 5, {1, 4, 3, 5}, false, false},
                 {"another object", 5, {1, 0, 3, 5}, true, false}};
    for (const auto& [name, firstGroup, last, ownObject, smoothed] : cases) {
        SCOPED_TRACE(name);
        Load({{0, 1, 2, firstGroup}, {0, 2, 3, 6}, last});
        // The second object starts at face 2, which parts the last face from the first although
        // both use vertex 0.
        if (ownObject) scene.objects = {{.faceCount = 2}, {.faceCount = 1, .firstFace = 2}};
        BuildNormals(scene, false);
        EXPECT_THAT(Normal(0, 0), smoothed ? Is(0, kHalfRoot2, kHalfRoot2) : Is(0, 0, 1));
        EXPECT_THAT(Normal(2, 1), smoothed ? Is(0, kHalfRoot2, kHalfRoot2) : Is(0, 1, 0));
        // Vertex 2 is shared only with the face of group 6, so this corner keeps its own face's
        // normal in every case.
        EXPECT_THAT(Normal(0, 2), Is(0, 0, 1));
        EXPECT_THAT(Normal(1, 0), Is(1, 0, 0));
    }
}

TEST_F(NormalsTest, DegenerateFacesStayUnsetAndAddNothing) {
    // The first face names one vertex twice, and the second has two vertices at the same place.
    // Both keep the marker (1000, 0, 0). The third shares vertex 0 and the group with them, and
    // would be pulled far off its y axis if the marker were added in.
    Load({{0, 0, 3, 1}, {0, 3, 4, 1}, {0, 3, 1, 1}});
    BuildNormals(scene, false);
    for (int corner = 0; corner < 3; ++corner) {
        EXPECT_THAT(Normal(0, corner), Is(1000, 0, 0));
        EXPECT_THAT(Normal(1, corner), Is(1000, 0, 0));
        EXPECT_THAT(Normal(2, corner), Is(0, 1, 0));
    }
}

TEST_F(NormalsTest, NormalsThatCancelAndAFaceWithoutAreaStayFinite) {
    // The first two faces are the same triangle seen from both sides, so their normals add up to
    // zero, and each corner falls back on its own face's normal. The third has three separate
    // points in one line, and gets (0, 0, 1) instead of a division by zero.
    Load({{0, 3, 1, 1}, {0, 1, 3, 1}, {0, 1, 5, 2}});
    BuildNormals(scene, false);
    EXPECT_THAT(Normal(0, 0), Is(0, 1, 0));
    EXPECT_THAT(Normal(1, 0), Is(0, -1, 0));
    EXPECT_THAT(Normal(2, 0), Is(0, 0, 1));
}

TEST_F(NormalsTest, KeptFaceNormalsAreWhatTheCornersAreMadeFrom) {
    Load({{0, 1, 2, 1}, {0, 3, 1, 1}});
    // These differ from the normals that the points would give, so any recomputing shows. At the
    // shared vertex 0 the sum (3, -4, 0) has length 5, hence (0.6, -0.8, 0). Vertex 2 belongs to
    // one face alone, which passes its normal on without scaling it.
    scene.normalX = {3, 0};
    scene.normalY = {0, -4};
    BuildNormals(scene, true);
    EXPECT_EQ(scene.normalX[0], 3);
    EXPECT_THAT(Normal(0, 0), Is(0.6F, -0.8F, 0));
    EXPECT_THAT(Normal(0, 2), Is(3, 0, 0));
}

TEST_F(NormalsTest, TheTipOfAConeOfVeryManyFacesPointsAlongItsAxis) {
    constexpr int kSides = 200'000;
    std::vector<Triple> points = {{0, 0, 1}};
    std::vector<Face> faces;
    for (int side = 0; side < kSides; ++side) {
        const double angle = 2 * M_PI * side / kSides;
        points.push_back({static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0});
        // Neighbouring sides fall into groups 1 and 2 by turns, so 100,000 faces of each group
        // meet at the tip. Comparing each with each would take some 10^10 steps per group. Every
        // second side still goes evenly round the cone, so the sideways parts cancel.
        faces.push_back({0, 1 + side, 1 + (side + 1) % kSides, 1 + side % 2});
    }
    Load(faces, points);
    BuildNormals(scene, false);
    EXPECT_THAT(Normal(kSides - 1, 0), Is(0, 0, 1));

    // Finding no neighbours where the first is greater or equal means that the reported progress
    // rises strictly.
    EXPECT_EQ(std::ranges::adjacent_find(user.progress, std::greater_equal()), user.progress.end());
    EXPECT_EQ(user.progress.back(), 99);
}

}  // namespace
