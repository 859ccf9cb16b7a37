/*
 * Turns left-button drags into rotation, light movement, zoom or pan of g_Scene, as its navigation
 * mode says. A press creates the Drag and switches to the move render level, moves go through
 * Follow, and Finish ends the drag on release or when the window is blocked or deactivated. A zoom
 * window changes the scene only in Finish; until then just its overlay is repainted.
 */
#include "app/views/navigation_input.h"

#include <utility>

#include <QMouseEvent>

#include "app/artwork.h"
#include "app/views/main_view.h"
#include "app/views/rubber_band.h"
#include "app/views/tool_selection.h"
#include "render/frame.h"
#include "render/navigation.h"
#include "render/view_setup.h"

bool NavigationInput::HandleEvent(QEvent& event) {
    const auto mouse = [&event]() -> QMouseEvent& { return static_cast<QMouseEvent&>(event); };
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (mouse().button() != Qt::LeftButton) return false;
        drag_.emplace(mouse().position());
        g_RenderLevel = g_MoveRenderLevel;
        return true;
    case QEvent::MouseMove:
        if (drag_) Follow(mouse());
        return true;
    case QEvent::MouseButtonRelease:
        if (drag_ && mouse().button() == Qt::LeftButton) Finish();
        return true;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        // The release may never come.
        if (drag_) Finish();
        return false;
    default: return false;
    }
}

void NavigationInput::Follow(const QMouseEvent& event) {
    const QPointF from = std::exchange(drag_->latest, event.position());
    const QPointF to = drag_->latest;
    // Turning and zooming go by the view's coordinates, so that they feel the same at any screen scale.
    const QPoint step = to.toPoint() - from.toPoint();
    const bool roll = event.modifiers().testFlag(Qt::ControlModifier);

    switch (g_Scene.navigationMode) {
    case NavigationMode::Rotate:
        view_.ShowCursor(roll ? kRollCursor : kRotateCursor);
        DragRotation(g_Scene, step, roll, g_LockLight != 0);
        break;
    case NavigationMode::MoveLights:
        view_.ShowCursor(kRotateCursor);
        DragLight(g_Scene, step);
        break;
    // Counts from the press, not from the last move: pressed at y 200 and now at 150, it passes 50
    // with the zoom held at the press.
    case NavigationMode::ZoomDynamic: DragZoom(g_Scene, drag_->zoomAtPress, qRound(drag_->press.y() - to.y())); break;
    case NavigationMode::Pan: DragPan(g_Scene, view_.PixelAt(to) - view_.PixelAt(from)); break;
    default: view_.update(); return;
    }
    view_.RedrawViewSoon();
}

void NavigationInput::Finish() {
    if (g_Scene.navigationMode == NavigationMode::ZoomWindow) {
        ZoomToBox(g_Scene, view_.PixelAt(drag_->press), view_.PixelAt(drag_->latest));
    }
    // Comes after ZoomToBox, which still needs both points, and drops the BusyScope before the
    // redraw.
    drag_.reset();
    g_RenderLevel = g_StillRenderLevel;
    view_.RedrawView();
    if (!g_ToolLock) g_Scene.navigationMode = NavigationMode::None;
    SetToolCursor(view_);
}

void NavigationInput::DrawOverlay(QPainter& painter) const {
    if (!drag_ || g_Scene.navigationMode != NavigationMode::ZoomWindow) return;
    DrawRubberBand(painter, QRectF(drag_->press, drag_->latest));
}
