/*
 * Turns mouse and pen events into a Stroke on one surface and shows the outcome. HandleEvent
 * passes pointer events to HandlePointer, which starts a drag with Press or continues it with
 * Follow; both hand the stroke's outcome to Apply, which tells the main view. Signals and message
 * boxes raised on the way can end the drag, so drag_ must be tested again after each of them. The
 * overlay is kept in surface points and mapped back to the canvas only for repainting.
 */
#include "app/views/stroke_input.h"

#include <utility>

#include <QSinglePointEvent>
#include <QWidget>
#include <QtMath>

#include "app/busy.h"
#include "app/views/main_view.h"
#include "app/views/rubber_band.h"
#include "app/warnings.h"
#include "paint/selection.h"
#include "paint/stroke.h"

namespace {

bool IsFromPen(const QEvent& event) {
    return event.type() == QEvent::TabletPress || event.type() == QEvent::TabletMove ||
           event.type() == QEvent::TabletRelease;
}

QPolygon OutlineOf(const QRect& area) {
    return {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft(), area.topLeft()};
}

}  // namespace

struct StrokeInput::Drag {
    Drag(const StrokeSurface& surface, bool byPen) : stroke(surface), byPen(byPen) {}

    // Held for as long as the Drag lives, which may be a little past EndDrag while a step still
    // shares it.
    BusyScope busy;
    Stroke stroke;
    bool byPen;
    bool warningAnswered = false;
};

StrokeInput::StrokeInput(QWidget& canvas, const StrokeSurface& surface, std::function<QTransform()> toSurface,
                         CVelmarisView& mainView)
    : canvas_(canvas), surface_(surface), toSurface_(std::move(toSurface)), mainView_(mainView) {
    // A move with no button down is how a release that went elsewhere is noticed.
    canvas_.setMouseTracking(true);
    canvas_.setTabletTracking(true);
    connect(&mainView_, &CVelmarisView::SelectionChanged, this, &StrokeInput::UpdateOverlay);
    connect(&mainView_, &CVelmarisView::SceneClosing, this, &StrokeInput::EndDrag);
}

StrokeInput::~StrokeInput() = default;

bool StrokeInput::HandleEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        if (!HandlePointer(static_cast<QSinglePointEvent&>(event))) return false;
        // Qt makes a mouse event from each pen event that is not accepted.
        event.accept();
        return true;
    case QEvent::WindowDeactivate:
        // Also comes when the press itself takes the focus from one of the window's own tool windows.
        if (!canvas_.isActiveWindow()) EndDrag();
        return false;
    case QEvent::WindowBlocked:
    case QEvent::Hide: EndDrag(); return false;
    default: return false;
    }
}

bool StrokeInput::HandlePointer(QSinglePointEvent& event) {
    // Some desktops send such a mouse event all the same.
    if (drag_ && drag_->byPen != IsFromPen(event)) return true;

    // Only a press has the left button both as its cause and among those held; a move has no
    // cause, and a release no longer holds it.
    if (event.button() == Qt::LeftButton && event.buttons().testFlag(Qt::LeftButton)) {
        Press(event);
        return true;
    }
    if (!drag_) return false;
    Follow(event);
    return true;
}

void StrokeInput::Press(const QSinglePointEvent& event) {
    // A drag whose release was lost is ended first, so that drag_ no longer holds its BusyScope
    // when IsBusy is asked.
    EndDrag();
    if (IsBusy()) return;
    canvas_.setFocus(Qt::MouseFocusReason);
    // The local copy keeps the stroke alive through its own Press, even if a message box there
    // makes EndDrag clear drag_.
    const auto drag = drag_ = std::make_shared<Drag>(surface_, IsFromPen(event));
    emit Pressed();
    if (drag_) Apply(drag->stroke.Press(SampleOf(event)));
}

void StrokeInput::Follow(const QSinglePointEvent& event) {
    const auto drag = drag_;
    if (event.buttons().testFlag(Qt::LeftButton)) {
        // Another button pressed or released while the left is held has a cause of its own, and
        // adds no point to the stroke.
        if (event.button() == Qt::NoButton) Apply(drag->stroke.Move(SampleOf(event)));
        return;
    }
    // With no button as its cause, this is a move after a lost release: the drag ends without a
    // Release at a point the user never chose.
    if (event.button() == Qt::LeftButton) drag->stroke.Release(SampleOf(event).point);
    EndDrag();
}

void StrokeInput::EndDrag() {
    if (!drag_) return;
    // drag_ is cleared before anything is emitted, so an EndDrag called from a slot returns at
    // once and Released is sent once for each drag.
    const bool warningAnswered = std::exchange(drag_, nullptr)->warningAnswered;
    UpdateOverlay();
    emit Released();
    // Not sooner, since its wizard tip would cut the drag short.
    if (warningAnswered) mainView_.IgnoreWarning();
}

PointerSample StrokeInput::SampleOf(const QSinglePointEvent& event) const {
    const QPointF point = toSurface_().map(event.position());
    // Rounding down keeps points left of or above the surface outside it: -0.5 becomes -1, where a
    // plain cast would give 0.
    return {.point = {qFloor(point.x()), qFloor(point.y())},
            .control = event.modifiers().testFlag(Qt::ControlModifier),
            .shift = event.modifiers().testFlag(Qt::ShiftModifier),
            .packet = ReadTabletPacket(event)};
}

void StrokeInput::Apply(const StrokeOutcome& outcome) {
    if (outcome.coloursChanged) emit mainView_.ColoursChanged(outcome.pickerFollows);
    if (outcome.selectionChanged) emit mainView_.SelectionChanged();
    if (outcome.materialToCheck) WarnMissingPaintLayers(mainView_, *outcome.materialToCheck);
    if (drag_ && outcome.warningAnswered) drag_->warningAnswered = true;
    if (drag_ && drag_->stroke.HasEnded()) EndDrag();
    UpdateOverlay();
}

QPolygon StrokeInput::Overlay() const {
    // A selection on this surface hides the rubber band of a stroke.
    if (g_Selection.surface == &surface_) return OutlineOf(surface_.AreaOf(g_Selection));
    return drag_ ? drag_->stroke.RubberBand() : QPolygon();
}

void StrokeInput::UpdateOverlay() {
    const QPolygon overlay = Overlay();
    if (overlay == drawnOverlay_) return;
    // Covers the old outline, to erase it, as well as the new one. An empty polygon has a null
    // rectangle, which adds nothing to the union.
    const QRect points = overlay.boundingRect() | drawnOverlay_.boundingRect();
    constexpr int kPenReach = 2;
    canvas_.update(toSurface_().inverted().mapRect(points).marginsAdded(QMargins() + kPenReach));
}

void StrokeInput::DrawOverlay(QPainter& painter) const {
    // Recorded only when really painted, so UpdateOverlay compares with what is on the screen, not
    // with an outline that was never drawn.
    drawnOverlay_ = Overlay();
    if (drawnOverlay_.isEmpty()) return;
    const QPolygonF line = toSurface_().inverted().map(QPolygonF(drawnOverlay_));
    DrawRubberBand(painter, line, g_Selection.surface == &surface_ ? Qt::DashDotDotLine : Qt::DashDotLine);
}
