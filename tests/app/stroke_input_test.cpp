/*
 * Checks how pen and mouse events sent to a painting widget turn into dabs, drags and colour
 * samples. Each test calls Load, which builds the scene and brush and points canvas at the 3D view
 * or at a 2D window's viewport; Mouse and Tap then send made-up events there. Results are read
 * from the shared globals g_Scene and g_PaintState, from the undo state or from grabbed pictures.
 * The events are sent, not posted, so they have been handled when the call returns and a check can
 * follow at once.
 */
#include "app/views/stroke_input.h"

#include <QApplication>
#include <QDialog>
#include <QPointingDevice>
#include <QTabletEvent>

#include "app/app_test.h"
#include "app/busy.h"
#include "app/controls.h"
#include "app/floating/colour_picker.h"
#include "app/floating/info_window.h"
#include "app/scene_loading.h"
#include "app/views/bitmap_view.h"
#include "app/views/bitmap_view_window.h"
#include "app/widgets/swatch.h"
#include "library/paint_state.h"
#include "paint/brush_mask.h"
#include "paint/undo.h"
#include "platform/tablet.h"

namespace {

using PenEnd = QPointingDevice::PointerType;

// Runs in the 3D view and in a 2D view, with a one-texel brush on a transparent layer.
class StrokeInputTest : public AppTest, public testing::WithParamInterface<bool> {
protected:
    // Returns void because ASSERT_TRUE compiles only in such functions. Tests that need a global
    // set before the scene loads must set it before this call.
    void Load() {
        ReplaceScene(view, SceneKind::Model, {},
                     [] { return AddLayer(LoadSquareScene(64, 64), MapType::Colour, 0, 0); });
        BrushRecord& brush = g_PaintState.currentBrush();
        brush = {.Brush_Type = BrushType::Bitmap};
        brush.BrushHead[brush.BrushHead.size() / 2] = 255;
        BuildBrushMask(brush);
        canvas = &view;
        middle = view.rect().center();
        if (GetParam()) {
            BitmapViewWindow& window = BitmapViewWindow::Open({1, MapType::Colour, 2}, view);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
            canvas = window.View().viewport();
            middle = {32, 32};
        }
    }

    // Searches the whole map, so a test need not know which texel was hit. The layer starts
    // transparent, so 0 means that nothing was painted.
    static int StrongestAlpha() {
        const CDIB& alpha = g_Scene.materials[1].CurrentAlpha(MapType::Colour);
        return *std::max_element(alpha.bits(), alpha.bits() + alpha.ByteCount());
    }

    // Qt wants the buttons that are down after the event: the left one for a press or a drag, none
    // for a release. A move has no changed button.
    void Mouse(QEvent::Type type, QPoint point, Qt::MouseButtons held, Qt::KeyboardModifiers keys = {}) const {
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, canvas->mapToGlobal(point), changed, held, keys);
        QApplication::sendEvent(canvas, &event);
    }

    // With the mouse events that some desktops make of the pen's, whether or not those were accepted.
    void Tap(PenEnd end, double pressure) const {
        const QPointingDevice pen("Pen", 1, QInputDevice::DeviceType::Stylus, end, QInputDevice::Capability::Pressure,
                                  1, 1);
        for (const bool down : {true, false}) {
            const Qt::MouseButtons held = down ? Qt::LeftButton : Qt::NoButton;
            QTabletEvent event(down ? QEvent::TabletPress : QEvent::TabletRelease, &pen, middle,
                               canvas->mapToGlobal(middle), pressure, 0, 0, 0, 0, 0, {}, Qt::LeftButton, held);
            // Events start out accepted, so without this the check below would pass even if the
            // widget ignored the pen.
            event.ignore();
            QApplication::sendEvent(canvas, &event);
            EXPECT_TRUE(event.isAccepted());
            Mouse(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, middle, held);
        }
    }

    QWidget* canvas = nullptr;
    QPoint middle;
};

TEST_P(StrokeInputTest, APenPaintsOnceWithItsPressureAndErasesWithItsOtherEnd) {
    g_PenSeen = true;
    Load();
    EXPECT_EQ(g_Scene.warningMessageId, kTabletWarning);

    // A dab of strength S on a transparent texel leaves an alpha of (255 * (S + 1) * 255) >> 16.
    for (const auto& [pressure, alpha] : {std::pair(0.5, 126), {1.0, 253}, {7.0, 253}}) {
        // Pressure 0.5 must give S = 126, as 255 * 127 * 255 >> 16 is 126, and 1.0 must give S =
        // 254, for 253. The out-of-range 7.0 is held to the same result.
        Tap(PenEnd::Pen, pressure);
        EXPECT_EQ(StrongestAlpha(), alpha) << pressure;
        // One dab undone must leave nothing to undo, which shows that the mouse events sent along
        // with the pen's did not paint a second time.
        UndoStep(UndoExtent::SingleDab);
        EXPECT_FALSE(IsUndoAvailable());
    }
    // The pen's pressure must not stay behind in the paint colour. The mouse then has S = 255, and
    // 255 * 256 * 255 >> 16 is 254.
    EXPECT_EQ(StrengthOf(g_PaintState.foreground), 255);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, middle);
    EXPECT_EQ(StrongestAlpha(), 254) << "the mouse paints at full strength";
    UndoStep(UndoExtent::SingleDab);

    g_Scene.pressureEnabled = false;
    // With pressure off, a light touch paints at full strength. This dab is not undone, because
    // the eraser below needs its 254 to work on.
    Tap(PenEnd::Pen, 0.1);
    EXPECT_EQ(StrongestAlpha(), 254);
    g_Scene.pressureEnabled = true;
    Tap(PenEnd::Eraser, 0.5);
    // The eraser takes away a share at the same S = 126: 254 * 127 * 255 >> 16 is 125, which
    // leaves 129.
    EXPECT_EQ(StrongestAlpha(), 254 - (254 * 127 * 255 >> 16));
    EXPECT_EQ(g_PaintState.currentTool, ToolId::Brush);
}

TEST_P(StrokeInputTest, ADragIsBusyUntilItsReleaseOrUntilThatCannotCome) {
    Load();
    EXPECT_FALSE(g_Scene.tabletActive);
    RunCommand(ID_LINE_TOOL);
    const QPoint aside = middle + QPoint(20, 0);
    // Two ways to lose the release: a move with no button held shows that it went elsewhere, and a
    // modal dialog takes the input away.
    const std::function<void()> interruptions[] = {
        [&] { Mouse(QEvent::MouseMove, aside, Qt::NoButton); },
        [&] {
            OnNextDialog([](QDialog&) {});
            QDialog(canvas).exec();
        },
    };
    for (const auto& interrupt : interruptions) {
        const QImage before = canvas->grab().toImage();
        Mouse(QEvent::MouseButtonPress, middle, Qt::LeftButton);
        Mouse(QEvent::MouseMove, aside, Qt::LeftButton);
        EXPECT_TRUE(IsBusy());
        EXPECT_NE(canvas->grab().toImage(), before) << "no rubber band";
        interrupt();
        EXPECT_FALSE(IsBusy());
        // A release that comes late, after the drag was given up, must neither paint the line nor
        // leave traces of the rubber band.
        Mouse(QEvent::MouseButtonRelease, aside, Qt::NoButton);
        EXPECT_EQ(canvas->grab().toImage(), before);
    }

    // The same drag without an interruption does paint, so the unchanged pictures above are not
    // due to a tool that does nothing.
    Mouse(QEvent::MouseButtonPress, middle, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, aside, Qt::NoButton);
    EXPECT_GT(StrongestAlpha(), 0);
    EXPECT_FALSE(IsBusy());
}

TEST_P(StrokeInputTest, PassesOnSampledColoursAndOnlyTheModelWarnsOfMissingLayers) {
    Load();
    // Bump paint is on while the current bump layer is the composite, the state that the warning
    // is about.
    g_PaintState.currentPaint().BumpMap = 1;
    g_Scene.materials[1].currentLayer[MapType::Bump] = kCompositeLayer;
    int colourChanges = 0;
    QObject::connect(&view, &CVelmarisView::ColoursChanged, [&] { ++colourChanges; });
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, middle);
    EXPECT_EQ(colourChanges, 1);
    EXPECT_EQ(view.IsWarningButtonLit(), canvas == &view);
}

// Only the eraser's press leaves the colour picker showing the old background, to catch up at the next change.
TEST_P(StrokeInputTest, CtrlWithTheEraserSamplesTheBackgroundAndThePickerFollowsADrag) {
    Load();
    // One flat colour, so that the drag by a pixel further down samples the same 9.
    g_Scene.materials[1].Composite(MapType::Colour).Fill(9);
    RunCommand(ID_COLOUR_PICKER);
    RunCommand(ID_INFO_WINDOW);
    const auto shownBy = [](const QWidget& window) {
        auto& swatch = FindControl<Swatch>(window, "background");
        return swatch.grab().toImage().pixel(swatch.rect().center());
    };
    const QWidget& picker = GetFloatingWindow<CColourPicker>(view);
    const QWidget& info = GetFloatingWindow<CInfoWindow>(view);
    const QRgb before = shownBy(picker);
    // If the old background were already this colour, the checks below could not tell a swatch
    // that followed from one that did not.
    ASSERT_NE(before, qRgb(9, 9, 9));

    RunCommand(ID_ERASER_TOOL);
    Mouse(QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(RgbOf(g_PaintState.background), qRgb(9, 9, 9));
    EXPECT_EQ(shownBy(info), qRgb(9, 9, 9));
    EXPECT_EQ(shownBy(picker), before);
    Mouse(QEvent::MouseMove, middle + QPoint(1, 0), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(shownBy(picker), qRgb(9, 9, 9));
    Mouse(QEvent::MouseButtonRelease, middle + QPoint(1, 0), Qt::NoButton, Qt::ControlModifier);
    // Sampling is not a stroke, so it leaves no undo step.
    EXPECT_FALSE(IsUndoAvailable());
}

INSTANTIATE_TEST_SUITE_P(, StrokeInputTest, testing::Bool(),
                         [](const auto& flat) { return flat.param ? "LayerView" : "MainView"; });

}  // namespace
