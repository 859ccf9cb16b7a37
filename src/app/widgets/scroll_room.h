// Sizing a window to a picture that may have to scroll.
#pragma once

#include <QAbstractScrollArea>
#include <QScrollBar>

// Where `whole` is too long for `room` one way, the scroll bar needs more room the other way.
inline QSize WithScrollBars(QSize whole, QSize room, const QAbstractScrollArea& area) {
    return whole + QSize(whole.height() > room.height() ? area.verticalScrollBar()->sizeHint().width() : 0,
                         whole.width() > room.width() ? area.horizontalScrollBar()->sizeHint().height() : 0);
}
