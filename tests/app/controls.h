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

// The middle column of each tick mark under a slider, from left to right. The marks are in the lowest quarter, below
// the groove and the handle.
inline std::vector<int> TickMarks(QWidget& slider) {
    const QImage picture = slider.grab().toImage();
    const QRgb background = picture.pixel(0, picture.height() - 1);
    const auto marked = [&](int x) {
        for (int y = picture.height() * 3 / 4; y < picture.height(); ++y) {
            if (picture.pixel(x, y) != background) return true;
        }
        return false;
    };
    std::vector<int> marks;
    for (int x = 0, first = -1; x <= picture.width(); ++x) {
        const bool inMark = x < picture.width() && marked(x);
        if (inMark && first < 0) first = x;
        if (!inMark && first >= 0) marks.push_back((first + x - 1) / 2);
        if (!inMark) first = -1;
    }
    return marks;
}
