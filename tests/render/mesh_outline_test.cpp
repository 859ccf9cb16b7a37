#include "render/mesh_outline.h"

#include <limits>

#include <QPainter>

#include "support/program_test.h"
#include "support/test_scenes.h"

namespace {

using Corners = std::array<std::int32_t, 3>;
using Lines = std::vector<QLineF>;

class MeshOutline : public ProgramTest {
protected:
    // Only the first face has the material. A sixteenth of the map is 10 pixels.
    MeshOutline() {
        LoadSquareScene(4, 4);
        g_Scene.faceMaterial[1] = 0;
    }

    static Lines Of(Corners u, Corners v, int flags, const QRect& area = {0, 0, 160, 160}) {
        std::tie(g_Scene.uA[0], g_Scene.uB[0], g_Scene.uC[0]) = std::tuple_cat(u);
        std::tie(g_Scene.vA[0], g_Scene.vB[0], g_Scene.vC[0]) = std::tuple_cat(v);
        g_Scene.faceFlags[0] = static_cast<std::int16_t>(flags);
        return MeshOutlines(g_Scene, 1, {160, 160}, area);
    }
};

TEST_F(MeshOutline, EachVisibleEdgeJoinsItsOwnCornersWithVRunningUpward) {
    const Corners u = {0x1000, 0xC000, 0x4000};
    const Corners v = {0x2000, 0x3000, 0xF000};
    const QLineF ab(10, 140, 120, 130);
    const QLineF bc(120, 130, 40, 10);
    const QLineF ca(40, 10, 10, 140);
    EXPECT_EQ(Of(u, v, FaceFlags::AllEdges), (Lines{ab, bc, ca}));
    EXPECT_EQ(Of(u, v, FaceFlags::EdgeBC), Lines{bc});
    EXPECT_EQ(Of(u, v, FaceFlags::EdgeAB | FaceFlags::EdgeCA), (Lines{ab, ca}));
    EXPECT_EQ(Of(u, v, FaceFlags::AllEdges, {121, 0, 39, 160}), Lines());
}

TEST_F(MeshOutline, AFaceOverAnEdgeOfTheMapShowsOnBothSides) {
    const Corners seam = {0xF000, 0x1000, 0xF000};
    const Corners middle = {0x8000, 0x8000, 0x9000};
    const int edge = FaceFlags::EdgeAB;
    const Lines sideways = {{150, 80, 170, 80}, {-10, 80, 10, 80}};
    EXPECT_EQ(Of(seam, middle, edge | FaceFlags::WrapU), sideways);
    EXPECT_EQ(Of({-0x1000, 0x1000, 0}, middle, edge), sideways);
    EXPECT_EQ(Of(middle, seam, edge | FaceFlags::WrapV), (Lines{{80, 170, 80, 150}, {80, 10, 80, -10}}));
    EXPECT_EQ(Of(seam, middle, edge), Lines{QLineF(150, 80, 10, 80)});
    EXPECT_EQ(Of(seam, middle, edge | FaceFlags::WrapU, {0, 0, 20, 160}), Lines{sideways[1]});
}

TEST_F(MeshOutline, CornersFarOutsideTheMapStillDrawTheirEdge) {
    using Limits = std::numeric_limits<std::int32_t>;
    QImage picture(160, 160, QImage::Format_BGR888);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    DrawMesh(painter, qRgb(1, 2, 3), Of({Limits::min(), Limits::max(), 0}, {0x8000, 0x8000, 0}, FaceFlags::EdgeAB));
    EXPECT_EQ(picture.pixel(33, 80), qRgb(1, 2, 3));
}

}  // namespace
