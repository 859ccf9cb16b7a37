/*
 * Checks the outlines of a material's faces as laid over a 2D view of its map. Most tests put
 * corner coordinates and flags into the first face of the global scene and compare the lines that
 * come out, in order. The others paint with DrawMesh and look at single pixels, for coordinates at
 * the limits of their type and for the memory that a large mesh takes.
 */
#include "render/mesh_outline.h"

#include <limits>
#include <span>
#include <vector>

#include <QFile>
#include <QPainter>
#include <QRegularExpression>

#include "render/render_scenes.h"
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

    // Changes face 0 of the global scene for good, so a later DrawMesh in the same test draws this
    // face. The lines arrive in batches and are joined in the order of the calls.
    static Lines Of(Corners u, Corners v, int flags, const QRect& area = {0, 0, 160, 160}) {
        std::tie(g_Scene.uA[0], g_Scene.uB[0], g_Scene.uC[0]) = std::tuple_cat(u);
        std::tie(g_Scene.vA[0], g_Scene.vB[0], g_Scene.vC[0]) = std::tuple_cat(v);
        g_Scene.faceFlags[0] = static_cast<std::int16_t>(flags);
        Lines lines;
        ForEachMeshOutline(g_Scene, 1, {160, 160}, area,
                           [&](std::span<const QLineF> some) { lines.insert(lines.end(), some.begin(), some.end()); });
        return lines;
    }
};

TEST_F(MeshOutline, EachVisibleEdgeJoinsItsOwnCornersWithVRunningUpward) {
    // The map is 0x10000 units wide, so u = 0xC000 lies at 120 pixels. V is counted from the
    // bottom: 0x2000 is 20 pixels up, at y = 160 - 20 = 140.
    const Corners u = {0x1000, 0xC000, 0x4000};
    const Corners v = {0x2000, 0x3000, 0xF000};
    const QLineF ab(10, 140, 120, 130);
    const QLineF bc(120, 130, 40, 10);
    const QLineF ca(40, 10, 10, 140);
    EXPECT_EQ(Of(u, v, FaceFlags::AllEdges), (Lines{ab, bc, ca}));
    EXPECT_EQ(Of(u, v, FaceFlags::EdgeBC), Lines{bc});
    EXPECT_EQ(Of(u, v, FaceFlags::EdgeAB | FaceFlags::EdgeCA), (Lines{ab, ca}));
    // The area begins one pixel to the right of the rightmost corner, at 120, so nothing is given.
    EXPECT_EQ(Of(u, v, FaceFlags::AllEdges, {121, 0, 39, 160}), Lines());
}

TEST_F(MeshOutline, AFaceOverAnEdgeOfTheMapShowsOnBothSides) {
    const Corners seam = {0xF000, 0x1000, 0xF000};
    const Corners middle = {0x8000, 0x8000, 0x9000};
    const int edge = FaceFlags::EdgeAB;
    // With the wrap flag, 0x1000 counts as 0x11000, and the edge runs from 150 to 170. Its copy
    // one map width to the left, from -10 to 10, shows the part beyond the border.
    const Lines sideways = {{150, 80, 170, 80}, {-10, 80, 10, 80}};
    EXPECT_EQ(Of(seam, middle, edge | FaceFlags::WrapU), sideways);
    EXPECT_EQ(Of({-0x1000, 0x1000, 0}, middle, edge), sideways);
    EXPECT_EQ(Of(middle, seam, edge | FaceFlags::WrapV), (Lines{{80, 170, 80, 150}, {80, 10, 80, -10}}));
    // Without the flag the coordinates are taken as they stand, and the edge crosses the whole
    // map.
    EXPECT_EQ(Of(seam, middle, edge), Lines{QLineF(150, 80, 10, 80)});
    EXPECT_EQ(Of(seam, middle, edge | FaceFlags::WrapU, {0, 0, 20, 160}), Lines{sideways[1]});
}

TEST_F(MeshOutline, CornersFarOutsideTheMapStillDrawTheirEdge) {
    using Limits = std::numeric_limits<std::int32_t>;
    QImage picture(160, 160, QImage::Format_BGR888);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // Called only to set the face; its lines are not used. The difference of the two u values does
    // not fit in 32 bits, and the edge is millions of pixels long.
    Of({Limits::min(), Limits::max(), 0}, {0x8000, 0x8000, 0}, FaceFlags::EdgeAB);
    DrawMesh(painter, qRgb(1, 2, 3), g_Scene, 1, picture.size(), picture.rect());
    EXPECT_EQ(picture.pixel(33, 80), qRgb(1, 2, 3));
}

// A 2D view draws its mesh at every repaint, and its edges would take 32 bytes each.
TEST_F(MeshOutline, AMeshOfAnySizeIsDrawnInTheSameLittleMemory) {
    constexpr int kFaces = 200'000;
    LoadFacesInPixels(std::vector(kFaces, TestFace{{{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0x1000}, {1, 0, 0, 0x1000, 0}}}),
                      {10, 10});
    const auto peakKilobytes = [] {
        QFile status("/proc/self/status");
        EXPECT_TRUE(status.open(QIODevice::ReadOnly));
        return QRegularExpression(R"(VmHWM:\s*(\d+))")
            .match(QString::fromLatin1(status.readAll()))
            .captured(1)
            .toLong();
    };
    // Writing 5 here makes Linux reset the peak that VmHWM reports to the present use; otherwise
    // an earlier peak, such as that of loading the scene, could hide what the drawing takes.
    QFile peak("/proc/self/clear_refs");
    ASSERT_TRUE(peak.open(QIODevice::WriteOnly) && peak.write("5") == 1);
    // The write is buffered, so the file must be closed before the first reading.
    peak.close();
    const long before = peakKilobytes();

    QImage picture(160, 160, QImage::Format_BGR888);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    DrawMesh(painter, qRgb(1, 2, 3), g_Scene, 1, picture.size(), picture.rect());
    painter.end();
    EXPECT_EQ(picture.pixel(0, 159), qRgb(1, 2, 3));
    // All the edges at once would take 200,000 × 3 × 32 bytes = 18750 kB; a tenth of that, 1875
    // kB, is the limit, and it includes the picture's 75 kB.
    EXPECT_LT(peakKilobytes() - before, kFaces * 3 * sizeof(QLineF) / 1024 / 10);
}

}  // namespace
