/*
 * Shifts a window's rectangle into the free area of a screen, without resizing it.
 */
#include "app/widgets/window_placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void MoveWithinScreen(QWidget& window, QRect place, QPoint anchor) {
    if (const QScreen* screen = QGuiApplication::screenAt(anchor)) {
        const QRect room = screen->availableGeometry();
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        // Left and top come last, so a window too large for the screen still shows its top left
        // corner.
        place.moveTo(std::max(place.left(), room.left()), std::max(place.top(), room.top()));
    }
    window.move(place.topLeft());
}
