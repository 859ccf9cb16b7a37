/*
 * Drives the 2D layer windows as a user would, with clicks, keys and menu commands, and checks the
 * layer's texels, the drawn picture and the set of open windows. The fixture prepares undo, the
 * brush tool and a white foreground. Tests get a window from Open or OpenClearLayer, run its
 * commands through Run, which lets events through after each, and ask OpenLayers which windows are
 * left. The windows are children of the main view and work on the same material and undo steps, so
 * some tests also look at that view.
 */
#include "app/views/bitmap_view.h"

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSlider>
#include <QToolBar>

#include "app/controls.h"
#include "app/pages/page_test.h"
#include "app/views/bitmap_view_ids.h"
#include "app/views/bitmap_view_window.h"
#include "library/paint_state.h"
#include "paint/brush_mask.h"
#include "paint/undo.h"
#include "support/test_pictures.h"

namespace {

// Gathers what is repainted of a widget.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget& widget) { widget.installEventFilter(this); }
    // Returns false so that the widget still gets the event and paints itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) area |= static_cast<QPaintEvent*>(event)->rect();
        return false;
    }

    // The bounding box of the repaints since the spy was made. It starts empty, and two small
    // repaints far apart make one large box.
    QRect area;
};

class BitmapViewTest : public PageTest {
protected:
    static constexpr MapType kColour = MapType::Colour;

    BitmapViewTest() {
        AllocateUndoRing();
        g_PaintState.currentTool = ToolId::Brush;
        g_PaintState.foreground = MakeColour(255, 255, 255, 255);
    }

    // Waits until the window is active, as key presses reach its shortcuts only then. Uses EXPECT
    // because ASSERT cannot stand in a function that returns a value.
    BitmapViewWindow& Open(LayerIndex layer) {
        BitmapViewWindow& window = BitmapViewWindow::Open({1, kColour, layer}, view);
        EXPECT_TRUE(Eventually([&] { return QApplication::activeWindow() == &window; }));
        return window;
    }

    // Of a new, transparent layer 2, in maps of that size.
    BitmapViewWindow& OpenClearLayer(int width, int height) {
        MakePaintable(material, width, height);
        return Open(AddLayer(material, kColour, 0, 0));
    }

    static void Run(BitmapViewWindow& window, int id, int times = 1) {
        for (; times > 0; --times) {
            window.Commands().Action(id)->trigger();
            QCoreApplication::processEvents();
        }
    }

    std::vector<LayerIndex> OpenLayers() const {
        std::vector<LayerIndex> layers;
        for (const BitmapViewWindow* window : view.findChildren<BitmapViewWindow*>()) {
            // A closed window may still be a child of the view, so only visible ones count.
            if (window->isVisible()) layers.push_back(window->View().Layer().index);
        }
        // Children come in the order of their creation, which need not be that of the layers.
        std::ranges::sort(layers);
        return layers;
    }
};

TEST_F(BitmapViewTest, ADoubleClickOnALayerOpensItsOneWindowAtAUsefulSize) {
    material.Slot(kColour).mapName = "wood.tga";
    RunCommand(ID_LAYERS_WINDOW);
    DoubleClickRow(Find<QListWidget>(), 0);
    DoubleClickRow(Find<QListWidget>(), 0);
    ASSERT_EQ(OpenLayers(), std::vector{1});

    BitmapViewWindow& window = Open(1);
    EXPECT_EQ(window.windowTitle(),
              "Material: Canvas  -  Type: Colour  -  Layer: 1   -  File: Colour Base Layer - wood.tga");
    // The toolbar sets the least width, however small the map is.
    EXPECT_GE(window.width(), window.findChild<QToolBar*>()->sizeHint().width());
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(OpenLayers().empty());
}

TEST_F(BitmapViewTest, AWindowClosesWhenItsLayerMovesOrGoesAndOnlyThen) {
    for (int layer = 2; layer <= 5; ++layer) AddLayer(material, kColour, 0, 0);
    for (int layer = 0; layer <= 5; ++layer) Open(layer);
    RunCommand(ID_LAYERS_WINDOW);
    // Agrees to the questions that the commands below ask.
    user.answers = {true, true};

    Click(panel, "Demote");
    // Demoting the top layer swaps 5 and 4, so both of their windows close.
    EXPECT_EQ(OpenLayers(), (std::vector{0, 1, 2, 3}));
    Click(panel, "Collapse 1");
    EXPECT_EQ(OpenLayers(), (std::vector{0, 1, 2, 3}));
    ClickRow(Find<QListWidget>(), 2);
    Click(panel, "Delete");
    // Layer 2 is gone and layer 3 has moved down into its place, so neither window still shows
    // what it was opened for.
    EXPECT_EQ(OpenLayers(), (std::vector{0, 1}));
    ReplaceScene([] { LoadSquareScene(2, 2); });
    EXPECT_TRUE(OpenLayers().empty());
}

TEST_F(BitmapViewTest, PaintLandsUnderThePointerAtAnyZoomAndRepaintsOnlyItsSurroundings) {
    BitmapViewWindow& window = OpenClearLayer(2000, 1500);
    QWidget& canvas = *window.View().viewport();
    const QPoint point(150, 90);
    // A brush of one texel, which then shows where the dab's centre fell.
    BrushRecord& brush = g_PaintState.currentBrush();
    brush = {.Brush_Type = BrushType::Bitmap};
    brush.BrushHead[brush.BrushHead.size() / 2] = 255;
    BuildBrushMask(brush);
    for (const int zoom : {ID_BITMAP_NO_ZOOM, ID_BITMAP_ZOOM_IN, ID_BITMAP_ZOOM_OUT}) {
        SCOPED_TRACE(zoom);
        // Every round starts from the unzoomed picture, so the two steps after it do not add to
        // those of the round before.
        Run(window, ID_BITMAP_NO_ZOOM);
        Run(window, zoom, 2);
        // Uneven scroll positions, so that an offset left out of the conversion from pointer to
        // texel moves the dab visibly.
        window.View().horizontalScrollBar()->setValue(211);
        window.View().verticalScrollBar()->setValue(97);
        QCoreApplication::processEvents();

        const PaintSpy repainted(canvas);
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, point);
        ASSERT_TRUE(Eventually([&] { return !repainted.area.isEmpty(); }));
        // Copied before the grab below, which paints the whole canvas and would widen the spy's
        // area to all of it.
        const QRect area = repainted.area;
        EXPECT_LT(area.width(), 80);

        const QImage shown = canvas.grab().toImage();
        QRect painted;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // The clear layer shows as black, so any other pixel belongs to the dab.
                if (shown.pixel(x, y) != Grey(0)) painted |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_TRUE(area.contains(painted));
        EXPECT_TRUE(painted.contains(point)) << painted.x() << ", " << painted.y();

        // Brings the Undo command up to date with the new stroke; a disabled command would not
        // answer to its shortcut.
        frame.Commands().UpdateStates();
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(canvas.grab().toImage().pixel(point), Grey(0));
    }
}

TEST_F(BitmapViewTest, ZoomKeepsTheMiddleAndStopsAtBothEnds) {
    BitmapViewWindow& window = OpenClearLayer(2000, 1500);
    QScrollBar& bar = *window.View().horizontalScrollBar();
    // Puts column 700 in the middle. A zoom step is a factor of 1 / 0.7, so the same spot is then
    // at 700 / 0.7 = 1000, give or take rounding.
    bar.setValue(700 - bar.pageStep() / 2);
    Run(window, ID_BITMAP_ZOOM_IN);
    EXPECT_LE(std::abs(bar.value() + bar.pageStep() / 2 - 1000), 2);

    for (const int zoom : {ID_BITMAP_ZOOM_IN, ID_BITMAP_ZOOM_OUT}) {
        // Far more steps than there are, so that the zoom runs into its limit.
        Run(window, zoom, 50);
        EXPECT_FALSE(window.Commands().Action(zoom)->isEnabled());
        EXPECT_EQ(window.View().viewport()->grab().toImage().pixel(0, 0), Grey(0));
    }
    // The loop ends zoomed out, where the whole width fits and there is nothing to scroll.
    EXPECT_EQ(bar.maximum(), 0);
}

TEST_F(BitmapViewTest, TheWindowShrinksToTheZoomedPictureButKeepsItsToolbarAndDoesNotGrow) {
    BitmapViewWindow& window = OpenClearLayer(400, 300);
    BitmapView& layerView = window.View();
    // This is the viewport's size as if there were no scroll bars, so their coming and going does
    // not disturb the numbers.
    const auto viewHeight = [&] { return layerView.maximumViewportSize().height(); };
    Run(window, ID_BITMAP_ZOOM_OUT);
    // 300 rows at 0.7 make 210. The wait is there because the window system may resize the window
    // later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewHeight() == 210; }));
    EXPECT_GE(window.width(), window.findChild<QToolBar*>()->sizeHint().width());

    const PaintSpy painted(*layerView.viewport());
    // Two steps in make the picture about 300 / 0.7 = 429 rows high. The window keeps its 210 and
    // scrolls instead.
    Run(window, ID_BITMAP_ZOOM_IN, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.area.isEmpty(); }));
    // A resize that came along with the repaint would be handled here, before the height is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewHeight(), 210);
    EXPECT_GT(layerView.verticalScrollBar()->maximum(), 0);
}

TEST_F(BitmapViewTest, ARightClickOpensAMenuAtThePointerInEitherViewButNotDuringAStroke) {
    BitmapViewWindow& window = Open(kBaseLayer);
    const QPoint point(10, 12);
    for (QWidget* canvas : {static_cast<QWidget*>(&view), window.View().viewport()}) {
        const auto press = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QMouseEvent event(type, point, canvas->mapToGlobal(point), Qt::LeftButton, buttons, {});
            QApplication::sendEvent(canvas, &event);
        };
        const auto rightClick = [&] {
            QContextMenuEvent request(QContextMenuEvent::Mouse, point, canvas->mapToGlobal(point));
            QApplication::sendEvent(canvas, &request);
            // The menu must be open when sendEvent returns, so the view may not wait in it.
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        };
        press(QEvent::MouseButtonPress, Qt::LeftButton);
        EXPECT_EQ(rightClick(), nullptr);
        // Ends the stroke, after which the same request must get its menu.
        press(QEvent::MouseButtonRelease, Qt::NoButton);
        QMenu* menu = rightClick();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->pos(), canvas->mapToGlobal(point));
        // Closed so that the next canvas starts without a popup, or its first check would find
        // this one.
        menu->close();
    }
}

TEST_F(BitmapViewTest, AnImageCommandReachesTheCompositeAndUndoPutsNoPatchesIntoItsResult) {
    BitmapViewWindow& window = OpenClearLayer(100, 60);
    const LayerAddress layer = window.View().Layer();
    QTest::mouseClick(window.View().viewport(), Qt::LeftButton, {}, {20, 30});
    QTest::mouseClick(window.View().viewport(), Qt::LeftButton, {}, {60, 30});
    // Leaves the dab at 20 and a stroke at 60 that could be redone.
    UndoStep(UndoExtent::Stroke);

    EXPECT_TRUE(RedrawsView([&] { Run(window, ID_BITMAP_FLIP_HORIZONTAL); }));
    // In a map 100 wide, column 20 goes to 99 - 20 = 79.
    EXPECT_GT(*material.Composite(kColour).Texel(79, 30), 200);
    const CDIB flipped = layer.Alpha();
    // The undone stroke belongs to the picture before the flip, so redoing it must change nothing.
    RedoStep();
    EXPECT_TRUE(layer.Alpha() == flipped);

    QTest::mouseClick(window.View().viewport(), Qt::LeftButton, {}, {50, 30});
    EXPECT_FALSE(layer.Alpha() == flipped);
    while (IsUndoAvailable()) UndoStep(UndoExtent::Stroke);
    // Undoing all there is takes back the stroke at 50 and stops at the flipped picture.
    EXPECT_TRUE(layer.Alpha() == flipped);
}

TEST_F(BitmapViewTest, BrightnessAndContrastChangeTheLayerOnlyAfterOk) {
    BitmapViewWindow& window = Open(kBaseLayer);
    for (const char* answer : {"Cancel", "OK"}) {
        // In the second round this also shows that Cancel left the texel as it was.
        EXPECT_EQ(*material.Composite(kColour).Texel(7, 7), 128);
        OnNextDialog([&](QDialog& dialog) {
            const auto sliders = dialog.findChildren<QSlider*>();
            for (QSlider* slider : sliders) {
                // At -63, 0 and 63 of -127 to 127.
                const std::vector<int> marks = TickMarks(*slider);
                ASSERT_EQ(marks.size(), 3);
                // Twice the middle mark is the last column, and the outer two add up to it, so the
                // marks are centred and symmetrical, within two pixels.
                EXPECT_NEAR(marks[1] * 2, slider->width() - 1, 2);
                EXPECT_NEAR(marks[0] + marks[2], slider->width() - 1, 2);
            }
            sliders.at(0)->setValue(40);
            sliders.at(1)->setValue(64);
            Click(dialog, answer);
        });
        Run(window, ID_BITMAP_BRIGHTNESS_CONTRAST);
    }
    EXPECT_EQ(*material.Composite(kColour).Texel(7, 7), 188);
}

TEST_F(BitmapViewTest, OnlyALayerAboveTheBaseHasChoicesOfAlphaAndTheyAreRemembered) {
    BitmapViewWindow& composite = Open(kCompositeLayer);
    for (const int id : {ID_BITMAP_OPEN, ID_BITMAP_INVERT}) EXPECT_FALSE(composite.Commands().Action(id)->isEnabled());

    BitmapViewWindow& base = Open(kBaseLayer);
    BitmapViewWindow& painted = Open(AddLayer(material, kColour, 0, 0));
    const struct {
        int command;
        const char *withoutAlpha, *withAlpha;
    } cases[] = {{ID_BITMAP_OPEN, "Load into Image Map only", "Load into Alpha channel only"},
                 {ID_BITMAP_SAVE, "Colour information only", "Alpha information only"}};
    for (const auto& test : cases) {
        OnNextDialog([&](QDialog& dialog) {
            // The base layer has no alpha to choose, so the plain choice is set and the other is
            // greyed out.
            EXPECT_TRUE(FindButton(dialog, test.withoutAlpha).isChecked());
            EXPECT_FALSE(FindButton(dialog, test.withAlpha).isEnabled());
        });
        Run(base, test.command);
        OnNextDialog([&](QDialog& dialog) {
            Click(dialog, test.withAlpha);
            Click(dialog, "OK");
        });
        Run(painted, test.command);
        // Opened a second time, the dialog must come up with the choice confirmed before.
        OnNextDialog([&](QDialog& dialog) { EXPECT_TRUE(FindButton(dialog, test.withAlpha).isChecked()); });
        Run(painted, test.command);
    }
    // One for each command, from the dialog that was answered with OK; the others ask for no file.
    ASSERT_EQ(user.fileRequests.size(), 2);
    EXPECT_EQ(user.fileRequests[0].title, "Load Image into Alpha");
    EXPECT_EQ(user.fileRequests[1].initialPath, QDir::home().filePath("Layer 2 - "));
}

}  // namespace
