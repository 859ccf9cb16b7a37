// Lets a window's layout be written as it looks: Column({Row({"Name:", edit}), Group("Maps", ...), kStretch}).
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

// A widget, a nested layout, a label's text or room that takes up the slack.
struct LayoutItem {
    LayoutItem() = default;
    LayoutItem(QWidget* widget, int stretch = 0) : widget(widget), stretch(stretch) {}
    LayoutItem(QLayout* layout, int stretch = 0) : layout(layout), stretch(stretch) {}
    LayoutItem(const char* label) : LayoutItem(new QLabel(label)) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 1;
};
inline const LayoutItem kStretch;

QBoxLayout* Row(std::initializer_list<LayoutItem> items);
QBoxLayout* Column(std::initializer_list<LayoutItem> items);
// Rows of a label and its control, with the controls lined up.
QFormLayout* Form(std::initializer_list<std::pair<const char*, QWidget*>> rows);
QGroupBox* Group(const QString& title, QLayout* contents);
// An unseen widget round a layout, so that its contents can be hidden or disabled together.
QWidget* Holder(QLayout* contents);

// A label of plain text that wraps.
QLabel* Paragraph(const QString& text);
// A paragraph that keeps its dialog wide enough for comfortable reading.
QLabel* Explanation(const QString& text);

QCheckBox* Check(const QString& text, bool checked);
QSpinBox* SpinBox(int minimum, int maximum, int value);

// A button that Enter does not press. The prompt is its tool tip and its status text.
QPushButton* Button(const QString& text, const QString& prompt, std::function<void()> clicked);
// The same, only as wide as its text needs.
QPushButton* SmallButton(const QString& text, const QString& prompt, std::function<void()> clicked);

// Gives a control its tool tip and its status text.
void SetPrompt(QWidget& control, const QString& prompt);
