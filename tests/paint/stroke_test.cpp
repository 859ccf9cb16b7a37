/*
 * Drives whole strokes, from press over moves to release, on the rendered model and on a flat
 * layer view, and checks which texels they reach, what can be undone and how often the view is
 * refreshed. The fixture renders the scene first, because a texel is turned into a pointer
 * position by searching the view, and it listens to the view to count refreshes. The tables of
 * strokes undo each one after reading its texels, so that the next case meets an empty layer.
 */
#include "paint/stroke.h"

#include <climits>
#include <span>

#include "paint/clone_source.h"
#include "paint/dab_test.h"
#include "paint/floater.h"
#include "paint/layer_display.h"
#include "paint/noise_field.h"
#include "paint/outline.h"
#include "paint/selection.h"
#include "paint/undo.h"
#include "platform/prompts.h"
#include "render/frame.h"
#include "render/view_listener.h"
#include "render/view_setup.h"
#include "support/memory_left.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Points = std::vector<QPoint>;

// Neither side is a power of two, so that a texture position that was rounded down misses its texel.
constexpr int kWidth = 60;
constexpr int kHeight = 50;
constexpr int kViewSide = 400;
constexpr QPoint kBesideTheModel(1, 1);

// Strokes of a one-texel brush on a transparent layer, which then shows where each dab fell.
class StrokeTest : public DabTest, private ViewListener {
protected:
    StrokeTest() {
        AddLayer(LoadSquareScene(kWidth, kHeight), MapType::Colour, 0, 0);
        g_Scene.viewWidth = g_Scene.viewHeight = kViewSide;
        ResizeFrameBuffer(g_Scene);
        ZoomExtents(g_Scene);
        RenderFrame(g_Scene);
        AllocateUndoRing();
        UsePointBrush();
        g_PaintState.currentTool = ToolId::Brush;
        Space(DabSpacingMode::Natural, 0);
        // At twice the map's size two view points make a texel, and rows count upwards: {14, 20}
        // hits column 7 and row 49 - 10 = 39.
        flat.SetZoom({2 * kWidth, 2 * kHeight});
        g_ViewListener = this;
    }
    ~StrokeTest() override { g_ViewListener = nullptr; }

    static void Space(DabSpacingMode mode, int spacing) {
        Brush().DabSpacing = mode;
        Brush().XSpacing = Brush().YSpacing = spacing;
    }

    // Searches every second pixel, which finds a texel that shows at least two pixels wide and
    // high. A miss fails the test but still returns a point.
    QPoint PixelOf(QPoint texel) const {
        for (int y = 0; y < kViewSide; y += 2) {
            for (int x = 0; x < kViewSide; x += 2) {
                if (model.PlaceAt({x, y}) == texel) return {x, y};
            }
        }
        ADD_FAILURE() << "no pixel shows the texel";
        return {};
    }

    // Returns the outcome of the press.
    static StrokeOutcome Drag(const StrokeSurface& surface, const Points& points, PointerSample sample = {}) {
        Stroke stroke(surface);
        // Needs at least one point; a single one makes a click without moves. The modifiers in the
        // sample stay the same for the press and the moves.
        sample.point = points.front();
        const StrokeOutcome outcome = stroke.Press(sample);
        for (const QPoint point : std::span(points).subspan(1)) {
            sample.point = point;
            stroke.Move(sample);
        }
        stroke.Release(points.back());
        return outcome;
    }

    StrokeOutcome DragOverTexels(Points texels, PointerSample sample = {}) const {
        for (QPoint& texel : texels) texel = PixelOf(texel);
        return Drag(model, texels, sample);
    }

    // Row by row.
    static Points Painted() {
        Points texels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (AlphaAt({x, y}) > 0) texels.emplace_back(x, y);
            }
        }
        return texels;
    }

    void OnTexelsChanged(int, const QRect&) override {}
    void OnPixelsChanged(const QRect&) override { ++refreshes; }

    ModelSurface model;
    LayerSurface flat{1};
    int refreshes = 0;
};

TEST_F(StrokeTest, SpacesDabsOnTheModelInTexelsAsOneUndoStep) {
    using enum DabSpacingMode;
    // Manual snaps to the nearest point of a grid laid from the press. With a spacing of 10 from
    // column 17, column 22 is 5 away and rounds out to 27, while 12 rounds out to 7. Past the
    // edge, column 59 from 3 rounds to 63, which wraps to 3, and row 49 from 4 rounds to 54, which
    // wraps to 4. Auto, 4 texels away, rounds back to the press.
    const struct {
        DabSpacingMode mode;
        int spacing;
        // Continuous walks the line between two points and leaves its end to the next leg. From
        // {7, 7} to {19, 23} is 20 texels, so steps of 5 move by {3, 4}. From column 2 to 57 it
        // goes the 5 texels over the edge, not the 55 across, and from row 48 steps of 2 lead to
        // 50 and 52, which are rows 0 and 2.
        Points path, dabs;
    } cases[] = {
        {Natural, 10, {{7, 7}, {8, 7}, {40, 31}}, {{7, 7}, {8, 7}, {40, 31}}},
        {Auto, 10, {{17, 17}, {21, 13}, {13, 21}}, {{17, 17}}},
        {Manual, 10, {{17, 17}, {22, 17}, {12, 12}}, {{7, 7}, {17, 17}, {27, 17}}},
        {Manual, 10, {{3, 4}, {59, 4}, {49, 49}}, {{3, 4}, {53, 4}}},  // grid points beyond the map wrap
        {Manual, 0, {{7, 7}, {9, 8}}, {{7, 7}, {9, 8}}},
        {Manual, INT_MAX, {{7, 7}, {59, 49}}, {{7, 7}}},
        {Continuous, 5, {{7, 7}, {19, 23}}, {{7, 7}, {10, 11}, {13, 15}, {16, 19}}},
        {Continuous, 0, {{2, 7}, {57, 7}}, {{0, 7}, {1, 7}, {2, 7}, {58, 7}, {59, 7}}},
        {Continuous, 2, {{7, 48}, {7, 3}, {10, 3}}, {{7, 0}, {7, 2}, {7, 3}, {9, 3}, {7, 48}}},
    };
    for (const auto& [mode, spacing, path, dabs] : cases) {
        Space(mode, spacing);
        DragOverTexels(path);
        EXPECT_EQ(Painted(), dabs) << static_cast<int>(mode) << " at " << spacing;
        // Only a continuous stroke writes its limit back into the brush.
        EXPECT_EQ(Brush().XSpacing, mode == Continuous ? std::max(spacing, 1) : spacing);
        UndoStep(UndoExtent::Stroke);
        ASSERT_THAT(Painted(), IsEmpty());
    }
}

TEST_F(StrokeTest, SpacesDabsOnALayerInViewPointsAndClingsToItsEdge) {
    using enum DabSpacingMode;
    const struct {
        DabSpacingMode mode;
        int spacing;
        // A point past the edge counts as the nearest edge texel once the stroke has been on the
        // layer; before that, {-4, 30} after a press at {-5, 20} paints nothing. Spacing is in
        // view points, so at 19, 5 from the press at 14, Auto rounds to 24, which is column 12,
        // and steps of 40 are 20 texels.
        Points path, dabs;
    } cases[] = {
        {Natural, 0, {{14, 20}, {0, 0}, {500, 500}}, {{59, 0}, {7, 39}, {0, 49}}},
        {Natural, 0, {{-5, 20}, {-4, 30}, {2, 30}}, {{1, 34}}},
        {Auto, 10, {{14, 20}, {18, 20}, {19, 20}}, {{7, 39}, {12, 39}}},
        {Continuous, 40, {{4, 20}, {114, 20}}, {{2, 39}, {22, 39}, {42, 39}}},  // not the short way round
    };
    for (const auto& [mode, spacing, path, dabs] : cases) {
        Space(mode, spacing);
        Drag(flat, path);
        EXPECT_EQ(Painted(), dabs) << static_cast<int>(mode) << " at " << spacing;
        UndoStep(UndoExtent::Stroke);
    }
}

// Zoomed in or out, a point hits the texel that the picture shows under it, and a click of the selection tool there
// selects the pixels that show that texel.
TEST_F(StrokeTest, APointOnALayerHitsTheTexelShownThere) {
    const LayerAddress layer{1, MapType::Colour, Canvas().currentLayer[MapType::Colour]};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // A texel carries its own column in blue and its row in green, both small enough for a
            // byte, so that a pixel of the picture names the texel it shows.
            layer.Image().Texel(x, y)[0] = static_cast<std::uint8_t>(x);
            layer.Image().Texel(x, y)[1] = static_cast<std::uint8_t>(y);
        }
    }
    layer.Alpha().Fill(255);
    const auto texelShown = [](const QImage& shown, QPoint pixel) {
        return QPoint(qBlue(shown.pixel(pixel)), qGreen(shown.pixel(pixel)));
    };

    g_PaintState.currentTool = ToolId::Selection;
    for (const float zoom : {4.0F, kZoomInStep * kZoomInStep, 1.0F, kZoomOutStep, kZoomOutStep * kZoomOutStep}) {
        const QSize size = *ZoomedSize(Canvas().LayerBounds().size(), zoom);
        flat.SetZoom(size);
        const QImage shown = ComposeDisplay(layer, false, size, QRect({}, size));
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                ASSERT_EQ(TexelAt(flat.HitAt({x, y})->position, Canvas()), texelShown(shown, {x, y}))
                    << zoom << " at " << x << ", " << y;
            }
        }
        for (int x = 0; x < size.width(); ++x) {
            const QPoint pixel(x, x * size.height() / size.width());
            // A press inside a rectangle that is still shown would lift it instead of selecting.
            EraseSelectionRect();
            Drag(flat, {pixel});
            const QRect area = flat.AreaOf(g_Selection);
            ASSERT_TRUE(area.contains(pixel)) << zoom << " at " << x;
            // One pixel wider than the area on each side, so the comparison also catches an area
            // that is too small, not just one that is too large.
            const QRect around = area.adjusted(-1, -1, 1, 1) & QRect({}, size);
            for (int ay = around.top(); ay <= around.bottom(); ++ay) {
                for (int ax = around.left(); ax <= around.right(); ++ax) {
                    ASSERT_EQ(texelShown(shown, {ax, ay}) == texelShown(shown, pixel), area.contains(ax, ay))
                        << zoom << " at " << x << ": " << ax << ", " << ay;
                }
            }
        }
    }
}

TEST_F(StrokeTest, ADragFromBesideTheModelOwesNothingToTheLastStroke) {
    for (const DabSpacingMode mode : {DabSpacingMode::Auto, DabSpacingMode::Continuous}) {
        Space(mode, 4);
        DragOverTexels({{3, 3}});
        // Neither the grid nor the line may start at the last stroke's {3, 3}. With Auto at 4,
        // {21, 30} is 18 and 27 away from it and would round to 20 and 28, a dab at {23, 31}.
        Drag(model, {kBesideTheModel, kBesideTheModel, PixelOf({21, 30})});
        EXPECT_THAT(Painted(), ElementsAre(QPoint(3, 3), QPoint(21, 30)));
        UndoStep(UndoExtent::Stroke);
        EXPECT_THAT(Painted(), ElementsAre(QPoint(3, 3)));
        UndoStep(UndoExtent::Stroke);
    }
}

TEST_F(StrokeTest, AContinuousStrokeRefreshesOncePerMoveAndStartsAfreshOnAnotherMaterial) {
    Space(DabSpacingMode::Continuous, 1);
    const QPoint upperLeftFace = PixelOf({5, 40});
    DragOverTexels({{30, 5}, {50, 5}});
    EXPECT_EQ(refreshes, 2);
    UndoStep(UndoExtent::Stroke);

    g_Scene.materials[0] = Canvas();
    g_Scene.faceMaterial[0] = 0;
    // Face 0 now shows material 0, so the drag crosses from one material to another. Painted reads
    // the canvas, material 1, where the move leaves its own texel and no line leads up to it.
    Drag(model, {PixelOf({50, 5}), upperLeftFace});
    EXPECT_THAT(Painted(), ElementsAre(QPoint(5, 40)));
}

// The first change after a frame files the frame's fragments by texel, which takes memory that grows with the view.
TEST_F(StrokeTest, WhatTheViewCouldNotShowIsNotPaintedAndSaysSoOncePerStroke) {
    const Points path = {PixelOf({5, 5}), PixelOf({9, 9}), PixelOf({20, 5})};
    for (const ToolId tool : {ToolId::Brush, ToolId::Fill}) {
        SCOPED_TRACE(static_cast<int>(tool));
        g_PaintState.currentTool = tool;
        // A new frame is needed for each tool, since the filing by texel is done once per frame
        // and would otherwise already be there for the second.
        RenderFrame(g_Scene);
        {
            const MemoryLeft none(kMemoryReserve);
            Drag(model, path);
            Drag(flat, {{10, 20}, {30, 20}});
        }
        EXPECT_THAT(std::exchange(user.messages, {}), ElementsAre(kOutOfMemoryText, kOutOfMemoryText));
        EXPECT_THAT(Painted(), IsEmpty());
        EXPECT_FALSE(IsUndoAvailable());

        refreshes = 0;
        Drag(model, path);
        EXPECT_THAT(Painted(), SizeIs(tool == ToolId::Brush ? 3 : kWidth * kHeight));
        EXPECT_GT(refreshes, 0);
        const CDIB refreshed = g_Scene.frameBuffer;
        RenderFrame(g_Scene);
        EXPECT_TRUE(g_Scene.frameBuffer == refreshed);
        UndoStep(UndoExtent::Stroke);
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

// On a layer every eraser dab counts as the first one, so the brush's number of dabs never ends the stroke.
TEST_F(StrokeTest, AnEraserStrokeIsOneUndoStepAndOnALayerNeverRunsOutOfDabs) {
    Canvas().CurrentAlpha(MapType::Colour).Fill(255);
    g_PaintState.currentTool = ToolId::Eraser;
    // On the layer the third dab, at column 15, still erases; on the model further down it exceeds
    // the two dabs and leaves its 255.
    Brush().NumberOfDabs = 2;
    Drag(flat, {{10, 20}, {20, 20}, {30, 20}});
    for (const int column : {5, 10, 15}) EXPECT_LT(AlphaAt({column, 39}), 5) << column;
    UndoStep(UndoExtent::Stroke);
    EXPECT_EQ(AlphaAt({5, 39}), 255);
    EXPECT_EQ(AlphaAt({15, 39}), 255);

    DragOverTexels({{5, 5}, {10, 5}, {15, 5}});
    EXPECT_LT(AlphaAt({10, 5}), 5);
    EXPECT_EQ(AlphaAt({15, 5}), 255);
}

TEST_F(StrokeTest, ControlSamplesInsteadOfPainting) {
    Canvas().Composite(MapType::Colour).Fill(9);
    const struct {
        ToolId tool;
        bool control;
        // Ctrl turns the brush into a sampler of the foreground and the eraser into one of the
        // background. The composite's 9 appears as 0x09 in the three channels, and the foreground
        // keeps its strength in the top byte.
        PaintColour foreground, background;
    } cases[] = {{ToolId::Brush, true, 0xFF090909, 0},
                 {ToolId::Eraser, true, 0xFF000000, 0x090909},
                 {ToolId::Sampler, false, 0xFF090909, 0},
                 {ToolId::Sampler, true, 0xFF000000, 0x090909}};
    for (const auto& [tool, control, foreground, background] : cases) {
        g_PaintState.currentTool = tool;
        g_PaintState.foreground = 0xFF000000;
        g_PaintState.background = 0;
        EXPECT_TRUE(DragOverTexels({{5, 5}, {9, 9}}, {.control = control}).coloursChanged);
        EXPECT_EQ(g_PaintState.foreground, foreground);
        EXPECT_EQ(g_PaintState.background, background);
        EXPECT_FALSE(IsUndoAvailable());
    }
}

TEST_F(StrokeTest, ShiftRandomisesAndOnlyTheModelAsksForAWarning) {
    const auto seed = g_NoiseSeed;
    EXPECT_EQ(DragOverTexels({{5, 5}}).materialToCheck, 1);
    EXPECT_EQ(g_NoiseSeed, seed);
    EXPECT_EQ(Drag(flat, {{5, 5}}, {.shift = true}).materialToCheck, std::nullopt);
    EXPECT_NE(g_NoiseSeed, seed);
}

TEST_F(StrokeTest, FillsAtThePressOnly) {
    g_PaintState.currentTool = ToolId::Fill;
    Drag(model, {kBesideTheModel, PixelOf({5, 5})});
    EXPECT_THAT(Painted(), IsEmpty());
    DragOverTexels({{5, 5}, {9, 9}});
    EXPECT_THAT(Painted(), SizeIs(kWidth * kHeight));
    UndoStep(UndoExtent::Stroke);
    EXPECT_THAT(Painted(), IsEmpty());
}

TEST_F(StrokeTest, ClonesFromASourceSetInAnotherViewAndRefusesOnceWithoutOne) {
    g_PaintState.currentTool = ToolId::TexturePaint;
    Space(DabSpacingMode::Continuous, 1);
    DragOverTexels({{5, 5}, {20, 5}, {30, 5}});
    EXPECT_THAT(user.messages, ElementsAre("Please select a clone source"));

    *Canvas().CurrentAlpha(MapType::Colour).Texel(12, 40) = 255;
    g_PaintState.setSourceArmed = true;
    // While the source is being set the drag moves it, so its last point counts: {20, 19} is
    // column 10 and row 49 - 9 = 40.
    Drag(flat, {{2, 2}, {20, 19}});
    EXPECT_EQ(QPoint(g_CloneSource.sourceX, g_CloneSource.sourceY), QPoint(10, 40));
    g_PaintState.setSourceArmed = false;
    // The press pairs {30, 5} with the source {10, 40}. The one opaque texel at {12, 40} lies 2
    // further on, so it lands at {32, 5}, and the other texels copied are transparent.
    DragOverTexels({{30, 5}, {35, 5}});
    EXPECT_THAT(Painted(), ElementsAre(QPoint(32, 5), QPoint(12, 40)));

    // With Ctrl only the press sets the source; the drag clones from it, as an undo step of its own. A drag that begins
    // beside the model clones from the source it finds.
    DragOverTexels({{12, 40}, {3, 3}}, {.control = true});
    EXPECT_GT(AlphaAt({3, 3}), 0);
    UndoStep(UndoExtent::Stroke);
    EXPECT_THAT(Painted(), ElementsAre(QPoint(32, 5), QPoint(12, 40)));
    Drag(model, {kBesideTheModel, PixelOf({20, 20})}, {.control = true});
    EXPECT_EQ(QPoint(g_CloneSource.sourceX, g_CloneSource.sourceY), QPoint(12, 40));
}

TEST_F(StrokeTest, ALineIsPaintedAtTheReleaseWithOneRefresh) {
    g_PaintState.currentTool = ToolId::Line;
    Space(DabSpacingMode::Continuous, 10);
    Stroke stroke(model);
    stroke.Press({PixelOf({7, 7})});
    stroke.Move({PixelOf({30, 30})});
    EXPECT_EQ(stroke.RubberBand(), QPolygon({PixelOf({7, 7}), PixelOf({30, 30})}));
    EXPECT_THAT(Painted(), IsEmpty());

    // The line is 31 texels long, so with steps of 10 the dabs fall 10, 20 and 30 from the press.
    // The pressed texel itself gets none.
    stroke.Release(PixelOf({38, 7}));
    EXPECT_THAT(Painted(), ElementsAre(QPoint(17, 7), QPoint(27, 7), QPoint(37, 7)));
    EXPECT_THAT(stroke.RubberBand(), IsEmpty());
    EXPECT_EQ(refreshes, 1);
}

TEST_F(StrokeTest, ALineOnALayerSkipsWhatLiesOutsideButKeepsItsGrid) {
    g_PaintState.currentTool = ToolId::Line;
    Drag(flat, {{-9, 20}, {5, 20}});
    EXPECT_THAT(Painted(), ElementsAre(QPoint(0, 39), QPoint(1, 39), QPoint(2, 39)));
    UndoStep(UndoExtent::Stroke);
    Space(DabSpacingMode::Manual, 10);
    // The grid begins at the press outside the layer: from -6 it goes to 4 and 14, which are
    // columns 2 and 7.
    Drag(flat, {{-6, 20}, {15, 20}});
    EXPECT_THAT(Painted(), ElementsAre(QPoint(2, 39), QPoint(7, 39)));
}

TEST_F(StrokeTest, PolygonsStartAtThePointerAndARefusalEndsThem) {
    g_PaintState.lineShape = LineShape::NGon;
    // The press is the centre and the pointer the first corner, here 20 away. That corner is
    // repeated at the end to close the outline, and a radius of 0 gives no outline.
    EXPECT_EQ(OutlineCorners({50, 50}, {70, 50}), QPolygon({{70, 50}, {50, 70}, {30, 50}, {50, 30}, {70, 50}}));
    EXPECT_THAT(OutlineCorners({50, 50}, {50, 50}), IsEmpty());
    g_PaintState.lineShape = LineShape::Circle;
    EXPECT_THAT(OutlineCorners({50, 50}, {70, 50}), SizeIs(51));

    g_PaintState.currentTool = ToolId::Line;
    Canvas().currentLayer[MapType::Colour] = kBaseLayer;
    Paint().SpecialPaintNo = PaintType::Chiaroscuro;
    // The shape is still the circle, whose many sides would be refused on the base layer one after
    // another. The single message shows that the first refusal ends the outline.
    Drag(flat, {{50, 50}, {70, 50}});
    EXPECT_THAT(user.messages, SizeIs(1));
}

TEST_F(StrokeTest, SelectsLiftsAndMovesTexels) {
    g_PaintState.currentTool = ToolId::Selection;
    Canvas().CurrentAlpha(MapType::Colour).Fill(255);
    // The rectangle runs from the press to the last point, both included, and the far point in
    // between is forgotten: columns 11 to 20 and rows 25 to 30.
    DragOverTexels({{20, 30}, {40, 40}, {11, 25}});
    EXPECT_EQ(g_Selection.Texels(), QRect(11, 25, 10, 6));

    // Only a press on the surface that shows the rectangle lifts it, and a mere click selects one texel.
    Drag(flat, {PixelOf({15, 27}) / 4});
    EXPECT_EQ(g_Selection.Texels().size(), QSize(1, 1));
    EXPECT_FALSE(g_Floater.exists());

    // Ctrl copies and leaves the texels, a plain drag cuts them out. The copy comes first, so that
    // the cut still finds opaque texels.
    for (const bool control : {true, false}) {
        DragOverTexels({{20, 30}, {11, 25}});
        DragOverTexels({{15, 27}, {45, 10}}, {.control = control});
        EXPECT_FALSE(g_Selection.visible());
        // The floater is centred on the pointer: 45 - 10 / 2 = 40 and 10 - 6 / 2 = 7. The click on
        // the layer below, at texel {10, 39}, puts it at 5 and 36.
        EXPECT_EQ(g_Floater.drawnRect, QRect(40, 7, 10, 6));
        EXPECT_EQ(AlphaAt({11, 25}), control ? 255 : 0);
        Drag(flat, {{21, 20}});
        EXPECT_EQ(g_Floater.drawnRect, QRect(5, 36, 10, 6));
        DiscardFloater();
    }
}

TEST_F(StrokeTest, ARectangleOnALayerFollowsTheZoomAndGoesWithItsView) {
    g_PaintState.currentTool = ToolId::Selection;
    {
        LayerSurface layer(1);
        layer.SetZoom({kWidth, kHeight});
        // The far point clings to the last texel, so the rectangle covers the map. It is held in
        // texels, which is why its area grows with the zoom, and it disappears with the surface
        // that shows it.
        Drag(layer, {{0, 0}, {900, 900}});
        EXPECT_EQ(g_Selection.Texels(), Canvas().LayerBounds());
        layer.SetZoom({3 * kWidth, 3 * kHeight});
        EXPECT_EQ(layer.AreaOf(g_Selection), QRect(0, 0, 3 * kWidth, 3 * kHeight));
    }
    EXPECT_FALSE(g_Selection.visible());
}

}  // namespace
