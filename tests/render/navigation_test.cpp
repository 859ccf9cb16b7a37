/*
 * Checks how mouse drags, the controller and the default bookmarks change the numbers of a view.
 * Each test applies a motion to a view block and compares the angles, pan and zoom that result.
 * Angles are whole numbers with 1024 to a full turn.
 */
#include "render/navigation.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

TEST(Navigation, DragsTurnTheViewAndTheLightFollowsOnlyWhenLocked) {
    ViewBlock view;
    DragRotation(view, {10, 3}, false, false);
    EXPECT_EQ(view, (ViewBlock{.rotX = 509, .rotY = -10}));

    // With both switches on, the sideways drag turns rotZ in place of rotY, and the light's angles
    // change by the same amounts as the view's.
    view = {};
    DragRotation(view, {10, 3}, true, true);
    EXPECT_EQ(view, (ViewBlock{.rotX = 509, .rotZ = -10, .lightA = 509, .lightC = -10}));

    view = {};
    DragLight(view, {10, 3});
    EXPECT_EQ(view, (ViewBlock{.lightA = 515, .lightB = 522}));
}

TEST(Navigation, ZoomIsMeasuredFromThePressAndPanInModelUnits) {
    ViewBlock view;
    // Each zoom follows from the 6 at the press, not from the last result: up 100 gives 6 × 1.5 =
    // 9, down 100 gives 6 / 1.5 = 4.
    for (const auto& [rise, zoom] : {std::pair{100, 9.0F}, {-100, 4.0F}, {0, 6.0F}, {-200, 3.0F}}) {
        DragZoom(view, 6, rise);
        EXPECT_FLOAT_EQ(view.zoom, zoom) << rise;
    }
    // The loop left the zoom at 3, so 6 pixels are 2 units.
    DragPan(view, {6, -12});
    EXPECT_FLOAT_EQ(view.panX, 2);
    EXPECT_FLOAT_EQ(view.panY, -4);
}

TEST(Navigation, ExtremeValuesLeaveAUsableView) {
    ViewBlock view{.rotY = std::numeric_limits<int>::max(), .zoom = 0};
    // The sum would overflow an int, but the angle must still be right modulo a full turn: -1 + 10
    // = 9. The pan at zoom 0 must not divide by it.
    TurnView(view, 0, 10, 0);
    DragPan(view, {1, 1});
    EXPECT_EQ(view.rotY & (kFullTurn - 1), 9);
    EXPECT_EQ(view.panX, 0);

    view.zoom = 1;
    // One such push is a hundred times the motion that doubles the zoom in the controller test,
    // and each starts from the zoom the last one left.
    for (int i = 0; i < 100; ++i) MoveByController(view, {0, 0, 30000, 0, 0, 0}, {.sensitivity = 30});
    EXPECT_TRUE(std::isfinite(view.zoom));
}

TEST(Navigation, DefaultBookmarksShowTheSixSidesLitFromTheViewer) {
    const auto side = [](const char* name, int rotX, int rotY, int lightB) {
        // The light's second angle is half a turn ahead of rotY and is not wrapped, hence 1280 for
        // 768. Zoom and the last value come from the given view; pan goes back to 0.
        return ViewBookmark{name, {rotX, rotY, 0, rotX, lightB, 0, 0, 0, 7, 9}};
    };
    EXPECT_THAT(
        DefaultBookmarks({1, 2, 3, 4, 5, 6, 0.5F, 0.5F, 7, 9}),
        testing::ElementsAre(side("Front", 512, 0, 512), side("Back", 512, 512, 1024), side("Left", 512, 768, 1280),
                             side("Right", 512, 256, 768), side("Top", 256, 0, 512), side("Bottom", 768, 0, 512)));
}

TEST(Navigation, ControllerMotionIsDividedBySensitivityAndCanKeepToOneAxis) {
    struct Case {
        ControllerMotion motion;
        ControllerPrefs prefs;
        ViewBlock expected;
    };
    // At sensitivity 1 motion is divided by 30 and truncated, so 59 gives 1 and 29 nothing; at 30
    // it counts in full. In the last case -7 and 7 are equally large, and the earlier axis is the
    // one kept.
    const Case cases[] = {
        {{1, 2, 300, 4, 5, 6},
         {.sensitivity = 30},
         {.rotX = 508, .rotY = -5, .rotZ = -6, .panX = 1, .panY = -2, .zoom = 2}},
        {{59, -59, -9000, 29, -61, 0}, {.sensitivity = 1}, {.rotY = 2, .panX = 1, .panY = 1, .zoom = 0.5F}},
        {{5, -7, 6, 7, 0, 0}, {.singleAxis = true, .sensitivity = 30}, {.panY = 7, .zoom = 1}},
    };
    for (const auto& [motion, prefs, expected] : cases) {
        ViewBlock view{.zoom = 1};
        MoveByController(view, motion, prefs);
        EXPECT_EQ(view, expected) << motion[0];
    }
}
