/*
 * Has the style draw the slider, then adds a tick of its own at each given value.
 */
#include "app/widgets/ticked_slider.h"

#include <utility>

#include <QStyleOptionSlider>
#include <QStylePainter>

namespace {

constexpr int kTickLength = 4;

}  // namespace

TickedSlider::TickedSlider(int minimum, int maximum, std::vector<int> ticks)
    : QSlider(Qt::Horizontal), ticks_(std::move(ticks)) {
    setRange(minimum, maximum);
    // Leaves room for the marks.
    setTickPosition(TicksBelow);
}

void TickedSlider::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Without SC_SliderTickmarks here, the style leaves out its own evenly spaced ticks.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    painter.drawComplexControl(QStyle::CC_Slider, option);

    // Each mark stands under the middle of the handle at its value.
    painter.setPen(palette().color(QPalette::Dark));
    for (const int value : ticks_) {
        // Only the option pretends to stand at this value; the slider does not move. The slider
        // must be drawn before this loop, which overwrites its position.
        option.sliderPosition = value;
        const int x = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center().x();
        painter.drawLine(x, height() - kTickLength, x, height() - 1);
    }
}
