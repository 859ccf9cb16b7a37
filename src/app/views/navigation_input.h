// Moving the 3D view with the mouse while a navigation mode is active.
#pragma once

#include <optional>

#include <QPointF>

#include "app/busy.h"
#include "scene/scene.h"

class CVelmarisView;
class QEvent;
class QMouseEvent;
class QPainter;

class NavigationInput {
public:
    explicit NavigationInput(CVelmarisView& view) : view_(view) {}

    // To be offered every event of the view while a mode is active. True when that is all it needs.
    bool HandleEvent(QEvent& event);
    // Draws the rubber band of the zoom window.
    void DrawOverlay(QPainter& painter) const;

private:
    // The points are in the view's coordinates.
    struct Drag {
        explicit Drag(QPointF point) : press(point), latest(point) {}

        QPointF press;
        QPointF latest;
        float zoomAtPress = g_Scene.zoom;
        BusyScope busy;
    };

    void Follow(const QMouseEvent& event);
    void Finish();

    CVelmarisView& view_;
    std::optional<Drag> drag_;
};
