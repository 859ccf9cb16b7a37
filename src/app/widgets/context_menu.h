// Where context menus open.
#pragma once

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QWidget>

// At the mouse; just inside the window's corner when asked for from the keyboard.
inline QPoint ContextMenuPosition(const QWidget& window, const QContextMenuEvent& event) {
    return event.reason() == QContextMenuEvent::Mouse ? event.globalPos() : window.mapToGlobal(QPoint(5, 5));
}

// Makes Shift+F10 do what the menu key does. False for any other key.
inline bool OpenContextMenuOnKey(QWidget& window, const QKeyEvent& key) {
    if (key.keyCombination() != (Qt::ShiftModifier | Qt::Key_F10)) return false;
    QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, {});
    QCoreApplication::sendEvent(&window, &request);
    return true;
}
