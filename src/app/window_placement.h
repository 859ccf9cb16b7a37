// Putting top-level windows on the screen.
#pragma once

#include <QRect>

class QWidget;

// Moves the window as near to `place` as it can be on the screen that holds `anchor`.
void MoveWithinScreen(QWidget& window, const QRect& place, QPoint anchor);

// Gives the window this outer rectangle as far as a screen has room for it there. An empty one changes nothing.
void PlaceWindow(QWidget& window, const QRect& outerRect);

// Shows the window and paints it without waiting for the event loop, as before a long operation.
void ShowAtOnce(QWidget& window);
