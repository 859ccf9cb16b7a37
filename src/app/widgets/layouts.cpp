/*
 * Builds layouts and ready-made controls for windows written as nested calls. Row and Column share
 * Box, and the two button makers share Wire. What is returned has no parent yet: it gets an owner
 * when it is put into a layout or window, so a result that is not used must be deleted by the
 * caller.
 */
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
            // An item with neither widget nor layout is room; kStretch has stretch 1, while
            // widgets and layouts take 0 unless told otherwise.
            box->addStretch(item.stretch);
        }
    }
    return box;
}

// Styles make every push button wide, however short its text.
class NarrowButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override {
        constexpr int kPadding = 16;
        // A text 20 pixels wide gives a button 36 wide; the height stays the style's, to match
        // other buttons.
        return {fontMetrics().horizontalAdvance(text()) + kPadding, QPushButton::sizeHint().height()};
    }
};

QPushButton* Wire(QPushButton* button, const QString& prompt, std::function<void()> clicked) {
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter would press one
    // of them.
    button->setAutoDefault(false);
    SetPrompt(*button, prompt);
    // With the button as context too, the callback goes when the button does. Whatever it captures
    // by reference must live as long.
    QObject::connect(button, &QPushButton::clicked, button, std::move(clicked));
    return button;
}

}  // namespace

QBoxLayout* Row(std::initializer_list<LayoutItem> items) {
    return Box(QBoxLayout::LeftToRight, items);
}

QBoxLayout* Column(std::initializer_list<LayoutItem> items) {
    return Box(QBoxLayout::TopToBottom, items);
}

QFormLayout* Form(std::initializer_list<std::pair<const char*, QWidget*>> rows) {
    auto* form = new QFormLayout;
    // Set explicitly because the default depends on the style, and some styles keep fields at
    // their size hint.
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& [label, control] : rows) form->addRow(label, control);
    return form;
}

QGroupBox* Group(const QString& title, QLayout* contents) {
    auto* group = new QGroupBox(title);
    group->setLayout(contents);
    return group;
}

QWidget* Holder(QLayout* contents) {
    auto* holder = new QWidget;
    holder->setLayout(contents);
    contents->setContentsMargins({});
    return holder;
}

QLabel* Paragraph(const QString& text) {
    auto* label = new QLabel(text);
    // Otherwise QLabel guesses the format, and text that looks like markup would be shown as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel* Explanation(const QString& text) {
    constexpr int kCharactersInLine = 52;
    QLabel* label = Paragraph(text);
    // A wrapping label can be squeezed very narrow; at an average of 7 pixels a character this
    // holds it at 364.
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * kCharactersInLine);
    return label;
}

QCheckBox* Check(const QString& text, bool checked) {
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    return box;
}

QSpinBox* SpinBox(int minimum, int maximum, int value) {
    auto* box = new QSpinBox;
    // The range comes first, because a new spin box stops at 99 and would cut a value of 200 down
    // to that.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

QPushButton* Button(const QString& text, const QString& prompt, std::function<void()> clicked) {
    return Wire(new QPushButton(text), prompt, std::move(clicked));
}

QPushButton* SmallButton(const QString& text, const QString& prompt, std::function<void()> clicked) {
    return Wire(new NarrowButton(text), prompt, std::move(clicked));
}

void SetPrompt(QWidget& control, const QString& prompt) {
    control.setToolTip(prompt);
    control.setStatusTip(prompt);
    control.setWhatsThis(prompt);
}
