/*
 * Exercises the main view with keys, mouse events and controller input on a square that carries a
 * 128 x 128 map. Input changes the scene first and the picture follows at the next redraw, so
 * several tests look at the state between the two. A drag makes the program busy and may lower the
 * render level until it ends, by release or otherwise. Other tests cover frames that find no
 * memory, the choice of tools, the warning button and the context menu.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include "app/app_test.h"
#include "app/artwork.h"
#include "app/busy.h"
#include "app/widgets/status_bar.h"
#include "library/paint_state.h"
#include "paint/undo.h"
#include "render/frame.h"
#include "render/projection.h"
#include "render/refresh.h"
#include "support/memory_left.h"

using testing::EndsWith;
using testing::StartsWith;

namespace {

class MainView : public AppTest {
protected:
    // The material member has loaded the scene by the time this body runs, so the zoom set here
    // applies to it and the redraw has something to draw. The undo ring must exist for a test to
    // tell whether anything was painted.
    MainView() {
        g_RenderLevel = g_StillRenderLevel;
        g_Scene.zoom = 100;
        AllocateUndoRing();
        view.RedrawView();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&view, key, modifiers); }

    // Lets no frame be painted, like a mouse that is faster than the renderer.
    void Mouse(QEvent::Type type, QPoint fromCentre, Qt::KeyboardModifiers modifiers = {}) {
        // Positions count from the middle of the view, where the square lies, so the tests don't
        // depend on the size of the window.
        const QPointF point = QPoint(view.width() / 2, view.height() / 2) + fromCentre;
        QMouseEvent event(type, point, view.mapToGlobal(point),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
        QApplication::sendEvent(&view, &event);
    }

    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
        Mouse(QEvent::MouseButtonPress, from, modifiers);
        // The move is made in two steps, so a mode must reach the right total over several events.
        Mouse(QEvent::MouseMove, (from + to) / 2, modifiers);
        Mouse(QEvent::MouseMove, to, modifiers);
        Mouse(QEvent::MouseButtonRelease, to, modifiers);
    }

    MaterialRecord& material = LoadSquareScene(128, 128, {{true}});
};

}  // namespace

TEST_F(MainView, EachNavigationModeTakesOneDragAwayFromTheBrush) {
    struct Case {
        CommandId command;
        Qt::KeyboardModifiers modifiers;
        ViewBlock expected;
    };
    // Every case drags 50 pixels right and 100 up at a zoom of 100. Panning divides by the zoom,
    // giving 0.5 and -1. The zoom window is 100 pixels high, and filling the view with it
    // multiplies the zoom by height / 100, which gives the view's height itself.
    const Case cases[] = {
        {ID_ROTATE, {}, {.rotX = 612, .rotY = -50, .zoom = 100}},
        {ID_ROTATE, Qt::ControlModifier, {.rotX = 612, .rotZ = -50, .zoom = 100}},
        {ID_MOVE_LIGHTS, {}, {.lightA = 412, .lightB = 562, .zoom = 100}},
        {ID_PAN, {}, {.panX = 0.5F, .panY = -1, .zoom = 100}},
        {ID_ZOOM_DYNAMIC, {}, {.zoom = 150}},
        // The box's centre is less than a unit of the model from the view's, so the pan stays.
        {ID_ZOOM_WINDOW, {}, {.zoom = static_cast<float>(view.height())}},
    };
    view.SelectBrushTool();
    for (const auto& [command, modifiers, expected] : cases) {
        g_Scene.View() = {.zoom = 100};
        RunCommand(command);
        Drag({0, 0}, {50, -100}, modifiers);
        EXPECT_EQ(g_Scene.View(), expected) << command;
        EXPECT_EQ(g_Scene.navigationMode, NavigationMode::None);
        EXPECT_EQ(g_Scene.cursorId, kBrushCursor);
    }
    // The brush was selected throughout, so an undo step would mean that one of the drags had
    // painted.
    EXPECT_FALSE(IsUndoAvailable());
}

TEST_F(MainView, LockedPositionToolsStayUntilTheLockIsLifted) {
    RunCommand(ID_LOCK_POSITION_TOOLS);
    Key(Qt::Key_R);
    Drag({0, 0}, {10, 0});
    Drag({0, 0}, {10, 0});
    // Each drag turns the model by 10, so -20 shows that the mode outlived the first one.
    EXPECT_EQ(g_Scene.rotY, -20);
    RunCommand(ID_LOCK_POSITION_TOOLS);
    EXPECT_EQ(g_Scene.navigationMode, NavigationMode::None);
}

TEST_F(MainView, ADragDrawsOnlyItsLatestPositionAtTheMoveLevelAndHoldsOffCommands) {
    g_MoveRenderLevel = RenderLevel::WireFrame;
    Key(Qt::Key_P);
    Mouse(QEvent::MouseButtonPress, {0, 0});
    for (int x = 1; x <= 50; ++x) Mouse(QEvent::MouseMove, {x, 0});
    // Fifty moves have arrived but no frame has been drawn, so the transform still holds the old
    // position. The repaint then goes straight to the last one: 50 pixels at a zoom of 100 make
    // 0.5.
    EXPECT_EQ(g_ViewTransform.panX, 0);
    view.repaint();
    EXPECT_NEAR(g_ViewTransform.panX, 0.5, 1e-4);
    EXPECT_EQ(g_RenderLevel, RenderLevel::WireFrame);

    // The button is still down, so neither another mode nor closing the window is accepted.
    Key(Qt::Key_R);
    EXPECT_EQ(g_Scene.navigationMode, NavigationMode::Pan);
    EXPECT_FALSE(frame.close());

    // The release is lost to a dialog.
    QDialog dialog(&frame);
    // Opening a dialog has to end the drag, as no release will come. Otherwise the program would
    // stay busy and keep drawing at the move level.
    dialog.open();
    dialog.close();
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(g_RenderLevel, RenderLevel::SmoothBumped);
}

TEST_F(MainView, APressPicksInAFrameThatWasStillWaitingToBeDrawn) {
    g_MoveRenderLevel = RenderLevel::WireFrame;
    g_Scene.controllerPrefs.sensitivity = ControllerPrefs::kMaxSensitivity;
    view.SelectBrushTool();
    // This moves the model, but no new frame is drawn before the press. The press 200 pixels right
    // of the centre meets the middle of the map, texel 64, 64, only if the pending frame is drawn
    // before picking.
    view.ApplyControllerMotion({2, 0, 0, 0, 0, 0});
    Drag({200, 0}, {200, 0});
    EXPECT_GT(*material.CurrentImage(MapType::Colour).Texel(64, 64), 128);
}

TEST_F(MainView, AFrameThatDidNotFitIsToldOnceAndMadeAtTheNextRedraw) {
    const auto showsModel = [&] {
        const QImage shown = view.Snapshot();
        // The model covers the centre of the view, so a centre pixel in the background colour
        // means that nothing was drawn.
        return shown.pixel(shown.rect().center()) != qRgb(g_BackgroundColour, g_BackgroundColour, g_BackgroundColour);
    };
    ASSERT_TRUE(showsModel());
    // Each of these commands must be able to bring the picture back after a failure, so the
    // failure is repeated for each.
    for (const int redraw : {ID_REDRAW_SCREEN, ID_TURN_LEFT, ID_ZOOM_EXTENTS}) {
        SCOPED_TRACE(redraw);
        {
            const MemoryLeft none(kMemoryReserve);
            // The new size calls for a new frame buffer, which can't be had while the limit is in
            // force.
            frame.resize(frame.size() + QSize(10, 10));
            ASSERT_TRUE(Eventually([&] { return g_Scene.viewWidth == view.width(); }));
            RunCommand(ID_REDRAW_SCREEN);
            RunCommand(ID_TURN_RIGHT);
            EXPECT_TRUE(g_Scene.frameBuffer.IsEmpty());
        }
        // Two commands ran without a frame but gave one message. Taking it out of the list lets
        // the next round count afresh.
        EXPECT_THAT(std::exchange(user.messages, {}), testing::ElementsAre(kOutOfMemoryText));
        RunCommand(redraw);
        EXPECT_EQ(g_Scene.frameBuffer.Bounds().size(), QSize(g_Scene.viewWidth, g_Scene.viewHeight));
        EXPECT_TRUE(showsModel());
    }
}

TEST_F(MainView, AChangeThatTheFrameHasNoRoomToShowHasItDrawnAgainWhole) {
    const QImage before = view.Snapshot();
    RunCommand(ID_REDRAW_SCREEN);
    material.CurrentImage(MapType::Colour).Fill(0);
    {
        const MemoryLeft none(kMemoryReserve);
        // The map is already black, but the update that should show it finds no memory. The
        // snapshot afterwards is darker only if the failed update led to a full redraw.
        ShowTexelChange(1, material.LayerBounds());
    }
    const QImage after = view.Snapshot();
    EXPECT_LT(qGray(after.pixel(after.rect().center())), qGray(before.pixel(before.rect().center())));
}

TEST_F(MainView, ControllerButtonsFollowThePreferences) {
    ControllerPrefs& prefs = g_Scene.controllerPrefs;
    prefs.leftButtonAction = ControllerAction::ResetToFront;
    g_Scene.View() = {.rotX = 1, .rotY = 2, .rotZ = 3, .panX = 4, .zoom = 5};
    view.DoControllerButton(1);
    EXPECT_EQ(g_Scene.lightA, 512) << "there is no controller";

    prefs.devicePresent = true;
    view.DoControllerButton(1);
    // Button 1 sets the lights from the view's rotation: 1, 2, 3 give 1, 514, 3, where 514 is 512
    // + 2. Rotation, pan and zoom stay.
    EXPECT_EQ(g_Scene.View(), (ViewBlock{1, 2, 3, 1, 514, 3, 4, 0, 5}));
    view.DoControllerButton(7);
    // Button 7 carries out the action chosen above for the left button. Rotation, lights and pan
    // go back, while the zoom of 5 is kept.
    EXPECT_EQ(g_Scene.View(), (ViewBlock{512, 0, 0, 512, 0, 0, 0, 0, 5}));
}

TEST_F(MainView, AToolIsDeselectedByItsOwnCommandOnlyWhileItsPageShows) {
    const QSignalSpy changes(&view, &CVelmarisView::ToolChanged);
    Key(Qt::Key_E);
    EXPECT_EQ(frame.Status().ShownText(), "Eraser Tool: +Ctrl = Sample Background\tFor help press F1");
    EXPECT_EQ(view.cursor().hotSpot(), QPoint(10, 11));

    RunCommand(ID_LAYERS_WINDOW);
    // The layers page now covers the eraser's, so the same key brings the tool's page back and
    // doesn't deselect the tool. Only the next press, with the page showing, does that.
    Key(Qt::Key_E);
    EXPECT_EQ(g_PaintState.currentTool, ToolId::Eraser);

    Key(Qt::Key_E);
    EXPECT_EQ(g_PaintState.currentTool, ToolId::None);
    EXPECT_TRUE(view.Panel().IsPageShown(PageId::Eraser));
    EXPECT_EQ(frame.Status().ShownText(), "Ready\tFor Help, press F1");
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    // Each of the three presses of E announces a change, even the second, which left the same tool
    // selected.
    EXPECT_EQ(changes.count(), 3);

    g_IconCursors = 0;
    Key(Qt::Key_F);
    EXPECT_EQ(view.cursor().hotSpot(), QPoint(15, 15));
}

TEST_F(MainView, AWarningWaitsBehindItsButtonUntilAnotherReplacesIt) {
    // Asked for before there is any warning, the window shows a message that says so. It is the
    // first of the two counted below.
    RunCommand(ID_WARNING_WINDOW);
    view.SelectBrushTool();
    g_PaintState.currentPaint().BumpMap = g_PaintState.currentPaint().SelfIlluminationMap = 1;
    Drag({0, 0}, {0, 0});
    EXPECT_TRUE(view.IsWarningButtonLit());

    Key(Qt::Key_I);
    g_PaintState.currentPaint().BumpMap = g_PaintState.currentPaint().SelfIlluminationMap = 0;
    Drag({0, 0}, {0, 0});
    // The button goes dark after a stroke without cause for warning, but the last warning can
    // still be read.
    EXPECT_FALSE(view.IsWarningButtonLit());
    RunCommand(ID_WARNING_WINDOW);
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_EQ(user.messages[0], "Nothing of interest has happened yet.");
    EXPECT_THAT(user.messages[1].toStdString(), EndsWith("Map types:\n\tBump Self Illumination "));

    g_Scene.pressureEnabled = true;
    view.PostWarning(kTabletWarning, WarningKind::Question);
    // The first answer declines, so pressure stays on and the button goes dark. The question is
    // kept all the same, and asking for it again with the second answer switches pressure off.
    user.answers = {false, true};
    RunCommand(ID_WARNING_WINDOW);
    EXPECT_TRUE(g_Scene.pressureEnabled);
    EXPECT_FALSE(view.IsWarningButtonLit());
    RunCommand(ID_WARNING_WINDOW);
    EXPECT_FALSE(g_Scene.pressureEnabled);
}

TEST_F(MainView, TheWizardAdvisesOnAPressWithoutAToolAndLeavesNoDragBehind) {
    std::string tip;
    RunCommand(ID_PAINTING_WIZARD);
    // The handler must be in place before the press, because the dialog runs inside it. No release
    // is ever sent, so the press itself must leave no drag open.
    OnNextDialog([&](QDialog& dialog) { tip = dialog.findChild<QPlainTextEdit*>()->toPlainText().toStdString(); });
    Mouse(QEvent::MouseButtonPress, {0, 0});
    EXPECT_THAT(tip, StartsWith("You have no tool selected"));
    EXPECT_FALSE(IsBusy());
}

TEST_F(MainView, ShiftF10OpensTheContextMenuInTheCorner) {
    Key(Qt::Key_F10, Qt::ShiftModifier);
    // The menu is found as the active popup, and the cast gives null if none is open or it isn't a
    // menu.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), view.mapToGlobal(QPoint(5, 5)));
    QTest::keyClick(menu, Qt::Key_S);
    EXPECT_EQ(g_PaintState.currentTool, ToolId::Sampler);
}
