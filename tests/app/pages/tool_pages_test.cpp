/*
 * Tests the pages of the painting tools against the shared paint state: brush, eraser, line, fill
 * and texture paint. Controls write into that state, and changes made to it directly reach the
 * pages and tools through the view's LibrariesChanged signal. The later tests follow the window
 * that shows the current bitmap paint: how it sizes itself, how a click in it sets the clone
 * source, and what closes it.
 */
#include <QSlider>
#include <QSpinBox>

#include "app/controls.h"
#include "app/pages/page_test.h"
#include "app/views/tex_paint_view.h"
#include "library/paint_state.h"
#include "paint/brush_mask.h"
#include "paint/clone_source.h"
#include "support/test_paints.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ToolPages : public PageTest {
protected:
    // Searches the frame's windows afresh at each call, so a test can ask again after the view has
    // been closed or replaced. Null means that none is open.
    CTexPaintView* SourceView() const {
        for (QScrollArea* window : frame.findChildren<QScrollArea*>()) {
            if (auto* source = dynamic_cast<CTexPaintView*>(window->widget())) return source;
        }
        return nullptr;
    }

    PaintState& state = g_PaintState;
};

TEST_F(ToolPages, ListsAreSortedByNameButActOnTheEntry) {
    // The entries follow the default brush as 1, 2 and 3 in this order, while the list shows them
    // by name. "wide" is therefore the last row but entry 1.
    for (const char* name : {"wide", "Tiny", "airy"}) state.brushes.entries.push_back({.Name = name});
    RunCommand(ID_BRUSH_TOOL);
    QComboBox& list = Find<QComboBox>();
    EXPECT_THAT(Rows(list), ElementsAre("<Default Brush>", "airy", "Tiny", "wide"));

    Choose(list, "wide");
    EXPECT_EQ(state.brushes.current, 1);
    user.answers = {true};
    Click(panel, "Del");
    EXPECT_THAT(Rows(list), ElementsAre("<Default Brush>", "airy", "Tiny"));
    // Deleting the current brush falls back on the default one.
    EXPECT_EQ(list.currentIndex(), 0);
}

TEST_F(ToolPages, TheBoosterGivesWayToTheScaleOfABitmapPaint) {
    AddBitmapPaint("Bark", {20, 10});
    state.currentBrush().DabSpacing = DabSpacingMode::Auto;
    RunCommand(ID_BRUSH_TOOL);
    QSlider& booster = Find<QSlider>();
    // At 2 and 3 of 1 to 4: a third of the way from either end.
    const std::vector<int> marks = TickMarks(booster);
    ASSERT_EQ(marks.size(), 2);
    // Marks placed evenly about the middle add up to the width less one; 2 pixels are allowed for
    // rounding.
    EXPECT_NEAR(marks[0] + marks[1], booster.width() - 1, 2);
    QTest::keyClick(&booster, Qt::Key_Right);
    QTest::keyClick(&booster, Qt::Key_Right);
    EXPECT_EQ(g_BrushMask.width(), 91);

    Choose(Find<QComboBox>(1), "Bark");
    EXPECT_FALSE(booster.isVisible());
    QAbstractSpinBox& scale = Find<QAbstractSpinBox>();
    // What is stored keeps to the range 0.1 to 99.9, but the text may differ from it: a typed 0
    // stays on show while 0.1 is stored, whereas 150 is cut to 99.9 in both.
    const struct {
        const char* typed;
        float stored;
        const char* shown;
    } cases[] = {{"150", 99.9F, "99.9"}, {"0", 0.1F, "0"}, {"99.9", 99.9F, "99.9"}, {"2.4", 2.4F, "2.4"}};
    for (const auto& [typed, stored, shown] : cases) {
        Type(scale, typed);
        EXPECT_EQ(state.bitmapPaintScale, stored);
        EXPECT_EQ(scale.text(), shown);
    }
    QTest::keyClick(&scale, Qt::Key_Up);
    EXPECT_EQ(scale.text(), "2.5");
    // Automatic spacing follows the scaled paint: Bark is 20 wide, and 20 * 2.5 = 50.
    EXPECT_EQ(state.currentBrush().XSpacing, 50);
}

TEST_F(ToolPages, AnEditReachesTheToolsWhicheverPageIsShown) {
    // Keeps the brush and paint pages out of sight, so the work below can't depend on either being
    // shown.
    RunCommand(ID_LIGHTS_WINDOW);
    BuildBrushMask(state.currentBrush());
    const CDIB oldMask = g_BrushMask;
    // Changes the entry without any control, so the signal alone has to bring the mask up to date.
    state.currentBrush().X_Size = 3;
    state.paints.current = AddBitmapPaint("Bark", {4, 4});
    emit view.LibrariesChanged();
    EXPECT_FALSE(g_BrushMask == oldMask);
    EXPECT_TRUE(state.currentPaint().ImagesLoaded);
}

TEST_F(ToolPages, EraserMapsFollowTheBoxes) {
    RunCommand(ID_ERASER_TOOL);
    Click(panel, "Bump");
    Click(panel, "Self-Illumination");
    EXPECT_EQ(state.eraserMaps, (MapFlags{{true, false, true, false, true}}));
    Click(panel, "Select All");
    EXPECT_EQ(state.eraserMaps, kAllMaps);
    // The boxes must follow the stored flags, not only set them.
    EXPECT_TRUE(FindButton(panel, "Bump").isChecked());
}

TEST_F(ToolPages, OnlyAPolygonHasSidesAndTheyWrapRound) {
    RunCommand(ID_LINE_TOOL);
    QSpinBox& sides = Find<QSpinBox>();
    EXPECT_FALSE(sides.isEnabled());
    Click(panel, "NGon");
    Type(sides, "20");
    // 20 is the most sides there can be; one step further goes round to the least, 3.
    QTest::keyClick(&sides, Qt::Key_Up);
    EXPECT_EQ(state.polygonSides, 3);
    Click(panel, "Circle");
    EXPECT_EQ(state.lineShape, LineShape::Circle);
    EXPECT_FALSE(sides.isEnabled());
}

TEST_F(ToolPages, FillSettingsAreStoredAtOnceAndShownAgainAfterALibraryLoad) {
    RunCommand(ID_FILL_TOOL);
    for (const char* button : {"Border", "Shininess", "Sample Merged Layers"}) Click(panel, button);
    EXPECT_EQ(state.fillMode, FillMode::Border);
    EXPECT_EQ(state.fillReference, MapChoice::Shininess);
    EXPECT_TRUE(state.fillSampleCurrentLayer);

    QAbstractSpinBox& tolerance = Find<QAbstractSpinBox>();
    // Text without a number counts as 0.
    Type(tolerance, "many");
    EXPECT_EQ(state.fillTolerance, 0);
    // Too large for a 32-bit integer, so it must be cut to 255 and not wrap. The Up key then finds
    // nowhere higher to go.
    Type(tolerance, "99999999999");
    QTest::keyClick(&tolerance, Qt::Key_Up);
    EXPECT_EQ(state.fillTolerance, 255);

    // Puts the defaults back without the page's knowledge. After the signal the box must show 32
    // in place of 255.
    InitDefaultLibraryEntries(state.brushes[0], state.paints[0]);
    emit view.LibrariesChanged();
    EXPECT_EQ(tolerance.text(), "32");
}

TEST_F(ToolPages, WithoutBitmapPaintsTheTextureToolOnlyClones) {
    RunCommand(ID_TEXTURE_PAINT_TOOL);
    Click(panel, "Set Source");
    EXPECT_TRUE(state.setSourceArmed);
    EXPECT_EQ(g_Scene.cursorId, 271);
    Click(panel, "Texture Paint");
    // The mode must stay off, as there is no bitmap paint to take texture from.
    EXPECT_FALSE(state.textureMode);
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_TRUE(user.messages[0].startsWith("There are no Texture paints"));
    EXPECT_EQ(user.messages[1], "Please select a valid Bitmap Paint first");
}

TEST_F(ToolPages, TheTexturePaintViewShowsTheCurrentPaintUprightAndSetsTheSource) {
    AddBitmapPaint("Moss", {64, 64});
    AddBitmapPaint("Bark", {101, 51});
    RunCommand(ID_TEXTURE_PAINT_TOOL);
    EXPECT_EQ(state.currentPaint().Name, "Bark");
    Click(panel, "Texture Paint");
    EXPECT_TRUE(state.textureMode);
    // The source starts at the middle of the 101 by 51 image, rounded down: 50 and 25.
    EXPECT_EQ(QPoint(g_CloneSource.sourceX, g_CloneSource.sourceY), QPoint(50, 25));

    Choose(Find<QComboBox>(1), "Moss");
    ASSERT_NE(SourceView(), nullptr);
    EXPECT_EQ(SourceView()->window()->windowTitle(), "Moss  - Texture Paint View");
    EXPECT_TRUE(QTest::qWaitFor([&] { return SourceView()->window()->size() == QSize(64, 64); }));
    EXPECT_EQ(SourceView()->grab().toImage().pixelColor(0, 0), Qt::red);
    // Cleared, so that the values below can come only from the click.
    g_CloneSource = {};
    QTest::mouseClick(SourceView(), Qt::LeftButton, {}, QPoint(1, 0));
    // The view shows the image upright, but the source counts rows from the bottom: the top row of
    // 64 is 63 - 0 = 63. Columns are the same in both.
    EXPECT_EQ(QPoint(g_CloneSource.sourceX, g_CloneSource.sourceY), QPoint(1, 63));
    EXPECT_EQ(g_CloneSource.sourceMaterial, -1);
    EXPECT_TRUE(g_CloneSource.offsetPending);
}

TEST_F(ToolPages, TheTexturePaintViewOpensAt300By300AndShrinksToASmallerImage) {
    for (const QSize size : {QSize(500, 400), QSize(64, 120)}) {
        CDIB image;
        ASSERT_TRUE(image.Create24(size.width(), size.height()));
        auto* source = new CTexPaintFrame("Bark", image, frame);
        EXPECT_EQ(source->size(), QSize(300, 300));
        source->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(source));
        // The larger image stays at 300 by 300 and has to scroll; the other, 64 by 120, gets a
        // window of its own size.
        const QSize shown = size.boundedTo({300, 300});
        EXPECT_TRUE(QTest::qWaitFor([&] { return source->maximumViewportSize() == shown; }));
        source->close();
    }
}

TEST_F(ToolPages, TheTexturePaintViewGoesWithItsToolOrItsImage) {
    AddBitmapPaint("Bark", {8, 8});
    const std::function<void()> endings[] = {
        [&] { Click(panel, "Clone"); },
        [&] { RunCommand(ID_BRUSH_TOOL); },
        [&] { emit view.SceneClosing(); },
        [&] {
            // Hides the texture page first, so that it loses its paint while out of sight. This
            // ending comes last because the others need the paint, which is entry 1.
            RunCommand(ID_LAYERS_WINDOW);
            state.paints.Remove(1);
            emit view.LibrariesChanged();
        },
    };
    for (const auto& end : endings) {
        // Keeps the command below from finding its tool already current, as it would be after the
        // Clone round.
        state.currentTool = ToolId::ForceRefresh;
        RunCommand(ID_TEXTURE_PAINT_TOOL);
        Click(panel, "Texture Paint");
        ASSERT_NE(SourceView(), nullptr);
        end();
        // The number printed on failure is the position of the ending in the array.
        EXPECT_EQ(SourceView(), nullptr) << &end - endings;
    }
    EXPECT_THAT(user.messages, IsEmpty()) << "a hidden page has nothing to say";
}

}  // namespace
