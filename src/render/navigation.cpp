/*
 * Changes a ViewBlock in place for mouse steps, controller values and fixed positions. Relative
 * turns go through Turn, which tolerates overflow, and new zooms through SetZoom, which keeps the
 * old value when the new one is unusable. LightToFront copies the view's angles, so they have to
 * be set before it is called, as DefaultBookmarks does.
 */
#include "render/navigation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t kQuarterTurn = kFullTurn / 4;
constexpr float kDragToDoubleZoom = 200;
constexpr float kPushToDoubleZoom = 300;

// Wraps round, since a project can bring any angle.
void Turn(std::int32_t& angle, int amount) {
    angle = static_cast<std::int32_t>(std::int64_t{angle} + amount);
}

// Opposite amounts undo each other.
float ZoomFactor(float amount, float amountToDouble) {
    // Growth is linear in the amount: 100 out of 200 gives 1.5, and -100 gives 1 / 1.5.
    const float growth = 1 + std::abs(amount) / amountToDouble;
    return amount >= 0 ? growth : 1 / growth;
}

// From a zoom of nought or infinity there would be no way back.
void SetZoom(ViewBlock& view, float zoom) {
    if (std::isnormal(zoom)) view.zoom = zoom;
}

ControllerMotion StrongestAxisOnly(const ControllerMotion& motion) {
    // Among equal strengths the first wins: 3, -9, 9, 0, 0, 0 keeps just the -9. At rest the
    // result is all zeros.
    const auto strongest = std::ranges::max_element(motion, {}, [](int value) { return std::abs(value); });
    ControllerMotion single{};
    single[strongest - motion.begin()] = *strongest;
    return single;
}

}  // namespace

void TurnView(ViewBlock& view, int aboutX, int aboutY, int aboutZ) {
    Turn(view.rotX, aboutX);
    Turn(view.rotY, aboutY);
    Turn(view.rotZ, aboutZ);
}

void DragRotation(ViewBlock& view, QPoint step, bool roll, bool lightFollows) {
    Turn(view.rotX, -step.y());
    Turn(roll ? view.rotZ : view.rotY, -step.x());
    if (!lightFollows) return;
    Turn(view.lightA, -step.y());
    Turn(roll ? view.lightC : view.lightB, -step.x());
}

void DragLight(ViewBlock& view, QPoint step) {
    Turn(view.lightA, step.y());
    Turn(view.lightB, step.x());
}

void DragPan(ViewBlock& view, QPoint step) {
    // The projection multiplies the pan by the zoom, so a step is divided by it: 10 pixels at zoom
    // 2 add 5. A zoom of 0 would make the pan infinite or not a number.
    if (!std::isnormal(view.zoom)) return;
    view.panX += static_cast<float>(step.x()) / view.zoom;
    view.panY += static_cast<float>(step.y()) / view.zoom;
}

void DragZoom(ViewBlock& view, float zoomAtPress, int rise) {
    // Scales the zoom at the press, not the current one, so repeated calls do not compound and
    // going back to the press height restores it.
    SetZoom(view, zoomAtPress * ZoomFactor(static_cast<float>(rise), kDragToDoubleZoom));
}

void LightToFront(ViewBlock& view) {
    view.lightA = view.rotX;
    view.lightB = view.rotY;
    view.lightC = view.rotZ;
    Turn(view.lightB, kHalfTurn);
}

void ResetToFront(ViewBlock& view) {
    // The new block is complete before it is assigned, so zoom and modelScale still come from the
    // old view. Members not named take their defaults.
    view = {.lightB = 0, .zoom = view.zoom, .modelScale = view.modelScale};
}

std::vector<ViewBookmark> DefaultBookmarks(const ViewBlock& view) {
    const auto bookmark = [&view](const char* name, int quartersAboutX, int quartersAboutY) {
        ViewBlock side{.rotX = quartersAboutX * kQuarterTurn,
                       .rotY = quartersAboutY * kQuarterTurn,
                       .zoom = view.zoom,
                       .modelScale = view.modelScale};
        LightToFront(side);
        return ViewBookmark{name, side};
    };
    return {bookmark("Front", 2, 0), bookmark("Back", 2, 2), bookmark("Left", 2, 3),
            bookmark("Right", 2, 1), bookmark("Top", 1, 0),  bookmark("Bottom", 3, 0)};
}

void MoveByController(ViewBlock& view, ControllerMotion motion, const ControllerPrefs& prefs) {
    const int divisor = ControllerPrefs::kMaxSensitivity + 1 - prefs.sensitivity;
    const auto [pushX, pushY, pushZ, twistX, twistY, twistZ] = prefs.singleAxis ? StrongestAxisOnly(motion) : motion;

    // Whole division drops what is below the divisor: with 8, a twist of 7 does nothing and one of
    // -20 turns by 2. The zoom below divides as a float, so weak pushes count there.
    TurnView(view, -twistX / divisor, -twistY / divisor, -twistZ / divisor);
    const QPoint wholeUnits(pushX / divisor, pushY / divisor);
    view.panX += static_cast<float>(wholeUnits.x());
    // Screen y grows downward, so subtracting moves the model up for a positive push.
    view.panY -= static_cast<float>(wholeUnits.y());
    SetZoom(view, view.zoom * ZoomFactor(pushZ / static_cast<float>(divisor), kPushToDoubleZoom));
}
