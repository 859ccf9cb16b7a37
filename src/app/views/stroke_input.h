// Painting with the mouse and the pen in a view, 3D or 2D: turns the events of its widget into strokes on its surface,
// draws their rubber bands and the selection rectangle, and passes on what the rest of the program must know.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPolygon>
#include <QTransform>

class CVelmarisView;
class QPainter;
class QSinglePointEvent;
class QWidget;
class StrokeSurface;
struct PointerSample;
struct StrokeOutcome;

class StrokeInput : public QObject {
    Q_OBJECT

public:
    // `toSurface` gives the present mapping from the coordinates of `canvas` to the points of `surface`.
    StrokeInput(QWidget& canvas, const StrokeSurface& surface, std::function<QTransform()> toSurface,
                CVelmarisView& mainView);
    ~StrokeInput() override;

    // To be offered every event of the canvas, from its event() or viewportEvent(). True when that is all it needs.
    bool HandleEvent(QEvent& event);
    // To be called last when the canvas is painted, with a painter in the canvas's own coordinates.
    void DrawOverlay(QPainter& painter) const;

signals:
    // Before the stroke begins. A dialog opened from here takes the place of the stroke.
    void Pressed();
    // Also when the drag was cut short.
    void Released();

private:
    struct Drag;

    bool HandlePointer(QSinglePointEvent& event);
    void Press(const QSinglePointEvent& event);
    void Follow(const QSinglePointEvent& event);
    void EndDrag();
    PointerSample SampleOf(const QSinglePointEvent& event) const;
    void Apply(const StrokeOutcome& outcome);
    QPolygon Overlay() const;
    void UpdateOverlay();

    QWidget& canvas_;
    const StrokeSurface& surface_;
    std::function<QTransform()> toSurface_;
    CVelmarisView& mainView_;
    std::shared_ptr<Drag> drag_;     // shared with a step under way, whose message box may end the drag
    mutable QPolygon drawnOverlay_;  // in points of the surface
};
