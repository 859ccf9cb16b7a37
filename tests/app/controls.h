// Finding and working the controls of a dialog.
#pragma once

#include <vector>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

// The n-th control of its class that can be seen and whose tool tip holds `tip`.
template <class Control>
Control& FindControl(const QWidget& window, const QString& tip = {}, int index = 0) {
    std::vector<Control*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        auto* control = dynamic_cast<Control*>(widget);
        if (control && widget->isVisible() && widget->toolTip().contains(tip)) controls.push_back(control);
    }
    return *controls.at(index);
}

// Replaces the text of an edit box, or of the one within a control.
inline void TypeInto(QWidget& control, const QString& text) {
    auto* box = qobject_cast<QLineEdit*>(&control);
    if (!box) box = &FindControl<QLineEdit>(control);
    box->selectAll();
    QTest::keyClicks(box, text);
}

inline void ClickOn(QWidget& control, QPoint point = {}, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&control, button, {}, point);
    QApplication::processEvents();
}
