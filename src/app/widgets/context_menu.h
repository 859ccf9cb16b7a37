// Where context menus open.
#pragma once

#include <QContextMenuEvent>
#include <QWidget>

// At the mouse; just inside the window's corner when asked for from the keyboard.
inline QPoint ContextMenuPosition(const QWidget& window, const QContextMenuEvent& event) {
    return event.reason() == QContextMenuEvent::Mouse ? event.globalPos() : window.mapToGlobal(QPoint(5, 5));
}
