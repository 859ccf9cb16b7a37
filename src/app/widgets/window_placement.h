// Putting a window where the program wants it.
#pragma once

#include <QRect>

class QWidget;

// Moves the window as near to `place` as it can be on the screen that holds `anchor`.
void MoveWithinScreen(QWidget& window, QRect place, QPoint anchor);
