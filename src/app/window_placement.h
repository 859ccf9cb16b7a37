// Putting top-level windows on the screen.
#pragma once

#include <QRect>

class QWidget;

// `rect` moved, and made smaller if need be, so that all of it lies within `screen`.
QRect KeepOnScreen(const QRect& rect, const QRect& screen);

// Gives the window this outer rectangle as far as a screen has room for it there. An empty one changes nothing.
void PlaceWindow(QWidget& window, const QRect& outerRect);

// Shows the window and paints it without waiting for the event loop, as before a long operation.
void ShowAtOnce(QWidget& window);
