// Sizing a window to a picture that may have to scroll.
#pragma once

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTimer>

// Where `whole` is too long for `room` one way, the scroll bar needs more room the other way.
inline QSize WithScrollBars(QSize whole, QSize room, const QAbstractScrollArea& area) {
    return whole + QSize(whole.height() > room.height() ? area.verticalScrollBar()->sizeHint().width() : 0,
                         whole.width() > room.width() ? area.horizontalScrollBar()->sizeHint().height() : 0);
}

// Makes the window round `area` smaller, once the events at hand are done, wherever it shows more than `picture`, but
// not smaller than `least`. It never grows: a picture that is larger scrolls. To be called as the area paints, which
// follows any change of size.
inline void ShrinkToFitSoon(QAbstractScrollArea& area, QSize picture, QSize least = {}) {
    const QSize room = area.maximumViewportSize();
    const QSize excess = (room - WithScrollBars(picture, room, area)).expandedTo({0, 0});
    QWidget& window = *area.window();
    const QSize fitting = (window.size() - excess).expandedTo(least);
    if (fitting.width() >= window.width() && fitting.height() >= window.height()) return;
    QTimer::singleShot(0, &window, [&window, fitting] { window.resize(fitting.boundedTo(window.size())); });
}
