/*
 * Keeps a slider and an edit box in step, with the slider holding the value. Typed text goes
 * through TakeText to the slider, whose valueChanged rewrites the box where needed and emits
 * Changed. Text that does not move the slider therefore announces nothing.
 */
#include "app/widgets/number_slider.h"

#include <algorithm>

#include <QEvent>
#include <QLineEdit>
#include <QSlider>

#include "app/widgets/layouts.h"
#include "platform/text.h"

namespace {

constexpr int kMinSliderWidth = 110;
constexpr int kPagesPerRange = 10;

}  // namespace

NumberSlider::NumberSlider(int minimum, int maximum, int value)
    : slider_(new QSlider(Qt::Horizontal)), box_(NumberBox()) {
    slider_->setRange(minimum, maximum);
    // At least 1: a range of 0 to 100 gives 10, but 0 to 5 would give 0.
    slider_->setPageStep(std::max(1, (maximum - minimum) / kPagesPerRange));
    slider_->setValue(value);
    slider_->setMinimumWidth(kMinSliderWidth);
    // The signals are connected further down, so the box must be filled here, and the first value
    // emits no Changed.
    ShowValue();

    setLayout(Row({{slider_, 1}, box_}));
    layout()->setContentsMargins({});
    setFocusProxy(slider_);

    connect(slider_, &QSlider::valueChanged, this, [this](int position) {
        // Text that is being typed keeps its form and its caret.
        if (ParseInteger(box_->text()) != position || !box_->hasFocus()) ShowValue();
        emit Changed();
    });
    // setText does not emit textEdited, so ShowValue cannot come back here.
    connect(box_, &QLineEdit::textEdited, this, &NumberSlider::TakeText);
    box_->installEventFilter(this);
}

int NumberSlider::Value() const {
    return slider_->value();
}

bool NumberSlider::eventFilter(QObject* watched, QEvent* event) {
    // Text that was never taken, such as a number out of range, gives way to the slider's value.
    if (event->type() == QEvent::FocusOut) ShowValue();
    return QWidget::eventFilter(watched, event);
}

void NumberSlider::ShowValue() {
    box_->setText(QString::number(Value()));
}

void NumberSlider::TakeText(const QString& text) {
    const int number = ParseInteger(text);
    if (number >= slider_->minimum() && number <= slider_->maximum()) slider_->setValue(number);
}

QLineEdit* NumberBox() {
    auto* box = new QLineEdit;
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("00000"));
    return box;
}
