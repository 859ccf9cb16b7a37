// The fixture of the control panel's pages: a scene, and the gestures that work a page's controls.
#pragma once

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QListWidget>

#include "app/app_test.h"

class PageTest : public AppTest {
protected:
    // The n-th control of its class that can be seen, in the order in which they joined the page.
    template <class Control>
    Control& Find(int index = 0) const {
        QList<Control*> controls = panel.findChildren<Control*>();
        controls.removeIf([](const Control* control) { return !control->isVisible(); });
        return *std::vector(controls.begin(), controls.end()).at(index);
    }

    // Tells the windows of a load, around `load`.
    void ReplaceScene(const std::function<void()>& load);
    // Whether the main view draws a new frame, once the program has dealt with what `change` did.
    bool RedrawsView(const std::function<void()>& change);

    ControlPanel& panel = frame.Panel();
    MaterialRecord& material = LoadSquareScene(8, 8);
};

QStringList Rows(const QComboBox& list);
QStringList Rows(const QListWidget& list);

// Steps to the row with the arrow keys.
void Choose(QComboBox& list, const QString& text);
void ClickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers = {});
void DoubleClickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers = {});
// Replaces the box's text.
void Type(QAbstractSpinBox& box, const QString& text);
