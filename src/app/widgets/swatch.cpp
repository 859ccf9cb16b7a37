/*
 * Paints a clickable colour patch as filled rectangles, each laid over the one before.
 */
#include "app/widgets/swatch.h"

#include <utility>

#include <QPainter>

namespace {

constexpr int kRingWidth = 2;
constexpr int kRingRoom = 4;

}  // namespace

Swatch::Swatch(QSize size) {
    setMinimumSize(size);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void Swatch::SetColour(PaintColour colour) {
    // exchange() returns the old colour, so setting the same one again causes no repaint.
    if (std::exchange(colour_, colour) != colour) update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto fill = [&](int inset, const QBrush& brush) {
        painter.fillRect(rect().adjusted(inset, inset, -inset, -inset), brush);
    };
    if (isChecked()) {
        fill(0, palette().brush(QPalette::Active, QPalette::Highlight));
        fill(kRingWidth, palette().window());
    }
    // Kept free whether checked or not, so the patch does not move: ring at pixels 0 and 1, gap at
    // 2 and 3, edge at 4, colour from 5.
    const int edge = isCheckable() ? kRingRoom : 0;
    fill(edge, palette().dark());
    fill(edge + 1, QColor(RgbOf(colour_)));
}
