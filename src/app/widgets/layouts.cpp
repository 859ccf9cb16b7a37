#include "app/widgets/layouts.h"

#include <utility>

namespace {

QBoxLayout* Box(QBoxLayout::Direction direction, std::initializer_list<LayoutItem> items) {
    auto* box = new QBoxLayout(direction);
    for (const LayoutItem& item : items) {
        if (item.widget) {
            box->addWidget(item.widget, item.stretch);
        } else if (item.layout) {
            box->addLayout(item.layout, item.stretch);
        } else {
            box->addStretch(item.stretch);
        }
    }
    return box;
}

}  // namespace

QBoxLayout* Row(std::initializer_list<LayoutItem> items) {
    return Box(QBoxLayout::LeftToRight, items);
}

QBoxLayout* Column(std::initializer_list<LayoutItem> items) {
    return Box(QBoxLayout::TopToBottom, items);
}

QGroupBox* Group(const QString& title, QLayout* contents) {
    auto* group = new QGroupBox(title);
    group->setLayout(contents);
    return group;
}

QLabel* Paragraph(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(const QString& text, const QString& prompt, std::function<void()> clicked) {
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    SetPrompt(*button, prompt);
    QObject::connect(button, &QPushButton::clicked, button, std::move(clicked));
    return button;
}

QAbstractButton* SmallButton(const QString& text, const QString& prompt, std::function<void()> clicked) {
    QPushButton* button = Button(text, prompt, std::move(clicked));
    constexpr int kPadding = 16;
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(text) + kPadding);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

void SetPrompt(QWidget& control, const QString& prompt) {
    control.setToolTip(prompt);
    control.setStatusTip(prompt);
    control.setWhatsThis(prompt);
}
