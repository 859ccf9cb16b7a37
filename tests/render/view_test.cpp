/*
 * Checks how a view maps the model to pixels and what the wireframe draws in it. The expected
 * numbers follow from one rule: add the pan to the turned coordinate, multiply by the zoom, add
 * the middle pixel and truncate. The wireframe tests draw into a separate image and probe the
 * middle of the edges, which EdgesDrawn turns into letters for each face.
 */
#include <QPainter>

#include "library/paint_state.h"
#include "render/projection.h"
#include "render/render_scenes.h"
#include "render/view_setup.h"
#include "render/wireframe.h"
#include "support/program_test.h"

namespace {

using ViewTest = ProgramTest;
using testing::ElementsAre;

TEST_F(ViewTest, ProjectionTurnsAboutXThenYThenZAndTruncates) {
    LoadFacesInPixels({{{{1, 0, 0}, {0, 2, 0}, {0, 0, 3}}}}, {101, 61});
    // Quarter turns take (x, y, z) to (z, -y, x).
    g_Scene.View() = {.rotX = 256, .rotY = 256 + 1024, .rotZ = 256 - 1024, .panX = 0.05F, .panY = -1.05F};
    g_Scene.zoom = 10;
    g_Scene.modelScale = 100.5F;
    TransformVertices(g_Scene);
    // The middle pixel is (50, 30). The third vertex turns to x = 3, and (3 + 0.05) * 10 + 50 is
    // 80.5, which gives 80.
    EXPECT_THAT(g_Scene.screenX, ElementsAre(50, 50, 80));
    // The second vertex turns to y = -2, and (-2 - 1.05) * 10 + 30 is -0.5. It gives 0 and not -1,
    // since truncation goes towards zero.
    EXPECT_THAT(g_Scene.screenY, ElementsAre(19, 0, 19));
    // Depth is scaled by modelScale and not by the zoom: 1 * 100.5 gives 100.
    EXPECT_THAT(g_Scene.screenDepth, ElementsAre(100, 0, 0));
    EXPECT_EQ(g_FrameBounds, QRect(QPoint(50, 0), QPoint(80, 19)));

    FreeScene(g_Scene);
    TransformVertices(g_Scene);
    EXPECT_FALSE(g_FrameBounds.isValid());
}

TEST_F(ViewTest, ZoomExtentsFitsAndCentresWhateverExtentThereIs) {
    // The larger extent fills 340 of the 400 pixels: a width of 200 gives a zoom of 1.7, and a
    // height of 100 gives 3.4. A single point has no extent to divide by and gets zoom 1. The pan
    // is the negated centre.
    const struct {
        TestFace face;
        float zoom, panX, panY;
    } cases[] = {{{{{10, 0}, {210, 0}, {10, 50}}}, 1.7F, -110, -25},
                 {{{{3, -50}, {3, 0}, {3, 50}}}, 3.4F, -3, 0},
                 {{{{2e9, 0}, {3e9, 0}, {3e9, 0}}}, 3.4e-7F, -2.5e9, 0},
                 {{{{3, 4}, {3, 4}, {3, 4}}}, 1, -3, -4}};
    for (const auto& [face, zoom, panX, panY] : cases) {
        LoadFacesInPixels({face}, {400, 400});
        ZoomExtents(g_Scene);
        EXPECT_FLOAT_EQ(g_Scene.zoom, zoom);
        EXPECT_FLOAT_EQ(g_Scene.panX, panX);
        EXPECT_FLOAT_EQ(g_Scene.panY, panY);
    }
}

// The box's centre is 50 pixels from the view's on both axes: 1.25 units of the model, of which the pan takes 1.
TEST_F(ViewTest, ZoomToBoxPansByWholeUnitsAndIgnoresABoxWithoutArea) {
    SetViewSize({401, 300});
    g_Scene.zoom = 40;
    // This box has no width and must change nothing, or the next call would start from another
    // view.
    ZoomToBox(g_Scene, {300, 50}, {300, 100});
    // The corners come right to left, which is allowed. The box is 100 pixels square, and the
    // view's height of 300 is the tighter limit, so the zoom triples from 40 to 120.
    ZoomToBox(g_Scene, {300, 50}, {200, 150});
    EXPECT_FLOAT_EQ(g_Scene.panX, -1);
    EXPECT_FLOAT_EQ(g_Scene.panY, 1);
    EXPECT_FLOAT_EQ(g_Scene.zoom, 120);
}

TEST_F(ViewTest, ResetKeepsOnlyThePanAndTheDepthScale) {
    g_Scene.View() = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    g_Scene.objectCount = 1;
    g_PaintState.currentTool = ToolId::Fill;
    ResetSceneView(g_Scene);
    // The pan of 7 and 8 and the final 10 survive, while the zoom becomes -1, as does the object
    // count.
    EXPECT_EQ(g_Scene.View(), (ViewBlock{512, 0, 0, 512, 512, 0, 7, 8, -1, 10}));
    EXPECT_EQ(g_Scene.objectCount, -1);
    EXPECT_EQ(g_PaintState.currentTool, ToolId::None);
}

class WireframeTest : public ProgramTest {
protected:
    // A row of faces ten pixels apart.
    static void LoadRow(int count) {
        std::vector<TestFace> faces;
        for (float x = 0; std::ssize(faces) < count; x += 10) faces.push_back({{{x, 0}, {x, 8}, {x + 8, 0}}});
        LoadFacesInPixels(faces, {10 * count, 10});
    }

    // For each face, the letter of the first corner of each edge that is drawn in `ink`.
    static QStringList EdgesDrawn(QColor ink = Qt::black) {
        RenderAt(RenderLevel::WireFrame);
        QImage image(g_Scene.viewWidth, g_Scene.viewHeight, QImage::Format_RGB32);
        // Grey matches neither black nor white ink, so a probe on an edge that was not drawn
        // yields no letter.
        image.fill(Qt::gray);
        QPainter painter(&image);
        DrawWireframe(g_Scene, painter);
        QStringList edges;
        for (int x = 0; x < image.width(); x += 10) {
            // The probes hit the middles of the sides AB at (0, 4), BC at (4, 4) and CA at (4, 0),
            // counted from the left end of the face.
            const auto mark = [&](int dx, int y, const char* edge) {
                return image.pixelColor(x + dx, y) == ink ? edge : "";
            };
            edges << QString(mark(0, 4, "a")) + mark(4, 4, "b") + mark(4, 0, "c");
        }
        return edges;
    }
};

TEST_F(WireframeTest, DrawsTheFlaggedEdgesOfFrontFaces) {
    LoadRow(4);
    g_Scene.faceFlags = {FaceFlags::AllEdges, FaceFlags::EdgeBC, FaceFlags::EdgeCA, FaceFlags::AllEdges};
    // Turns face 3 into a back face, which disappears although all its edges are flagged.
    std::swap(g_Scene.vertexA[3], g_Scene.vertexB[3]);
    g_BackgroundColour = 128;
    EXPECT_THAT(EdgesDrawn(), ElementsAre("abc", "b", "c", ""));

    // One step below 128 the ink changes from black to white. With both switches on, only AB edges
    // are left: face 3 shows again, and faces 1 and 2, flagged for other edges, show nothing.
    g_BackgroundColour = 127;
    g_ForceTwoSided = g_FastDraw = 1;
    EXPECT_THAT(EdgesDrawn(Qt::white), ElementsAre("a", "", "", "a"));
}

TEST_F(WireframeTest, AccelerationCountsBackFacesButNotHiddenOnes) {
    LoadRow(8);
    g_Scene.wireAcceleration = 3;
    g_Scene.objects[1].flags = ObjectFlags::Hidden;
    std::swap(g_Scene.vertexA[4], g_Scene.vertexB[4]);
    // Without the hidden face 1, the count gives 0 to face 0, 3 to face 4 and 6 to face 7. Every
    // third is due, but face 4 is a back face, so it uses up its turn without being drawn.
    EXPECT_THAT(EdgesDrawn(), ElementsAre("abc", "", "", "", "", "", "", "abc"));
}

}  // namespace
