// Lets a window's layout be written as it looks: Column({Row({"Name:", edit}), Group("Maps", ...), kStretch}).
#pragma once

#include <functional>
#include <initializer_list>

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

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
QGroupBox* Group(const QString& title, QLayout* contents);

// A label of plain text that wraps.
QLabel* Paragraph(const QString& text);

// A button that Enter does not press. The prompt is its tool tip and its status text.
QPushButton* Button(const QString& text, const QString& prompt, std::function<void()> clicked);
// The same, only as wide as its text needs.
QPushButton* SmallButton(const QString& text, const QString& prompt, std::function<void()> clicked);

// Gives a control its tool tip and its status text.
void SetPrompt(QWidget& control, const QString& prompt);
