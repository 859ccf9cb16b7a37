/*
 * Draws a picture with a marker on it and turns mouse positions into values from 0 to 255 on each
 * axis. The mouse does not move the marker: a press or drag only emits Picked, and the marker
 * moves when SetValue is called. ValueAt and MarkerCentre convert in opposite directions and must
 * keep the same scale.
 */
#include "app/floating/colour_field.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kBarLength = 128;
constexpr int kBarThickness = 20;
constexpr int kBorder = 1;

// The lines of a bar's marker, from one side to the other.
constexpr QRgb kMarkerLines[] = {0x808080, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000};
// The marker's lines lie from 2 pixels before the centre to 2 after it, so 2 * 2 + 1 must equal
// the number of shades above.
constexpr int kBarMarkerReach = 2;
// The arms of the cross leave the colour in the middle free.
constexpr int kArmStart = 2;
constexpr int kArmEnd = 6;

// The value at `offset` pixels along a field of `length`.
int ValueAt(qreal offset, int length) {
    // The last pixel, at length - 1, gives 255; in a field of 126, offset 63 gives 128.52, cut to
    // 128. The clamp covers drags that leave the widget.
    return static_cast<int>(std::clamp(offset * 255 / (length - 1), 0.0, 255.0));
}

}  // namespace

ColourField::ColourField(Qt::Orientations axes, QImage picture) : axes_(axes), picture_(std::move(picture)) {
    const bool wide = axes.testFlag(Qt::Horizontal);
    const bool tall = axes.testFlag(Qt::Vertical);
    setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    setMinimumSize(wide ? kBarLength : kBarThickness, tall ? kBarLength : kBarThickness);
    setSizePolicy(wide ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                  tall ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    // A click here ends the typing in a number box.
    setFocusPolicy(Qt::ClickFocus);
}

void ColourField::SetPicture(const QImage& picture, Qt::TransformationMode stretching) {
    if (picture == picture_) return;
    picture_ = picture;
    stretching_ = stretching;
    update();
}

void ColourField::SetValue(QPoint value) {
    if (value == value_) return;
    // MarkerBounds follows value_, so the old place has to be marked for repainting before the
    // value changes, and the new place after.
    update(MarkerBounds());
    value_ = value;
    update(MarkerBounds());
}

void ColourField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().dark());
    // Keeps the picture and the marker off the border, even when the marker stands at the very
    // edge.
    painter.setClipRect(contentsRect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, stretching_ == Qt::SmoothTransformation);
    painter.drawImage(contentsRect(), picture_);
    DrawMarker(painter);
}

void ColourField::mousePressEvent(QMouseEvent* event) {
    mouseMoveEvent(event);
}

void ColourField::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton)) return;
    const QRect area = contentsRect();
    emit Picked({ValueAt(event->position().x() - area.left(), area.width()),
                 ValueAt(area.bottom() - event->position().y(), area.height())});
}

QPoint ColourField::MarkerCentre() const {
    // Value 128 in a field 126 wide lands on pixel 63, as 128 * 125 / 255 is 62.7. The y axis
    // counts up from the bottom row.
    const QRect area = contentsRect();
    return {area.left() + qRound(value_.x() * (area.width() - 1) / 255.0),
            area.bottom() - qRound(value_.y() * (area.height() - 1) / 255.0)};
}

QRect ColourField::MarkerBounds() const {
    const QPoint centre = MarkerCentre();
    if (axes_ == Qt::Horizontal) return {centre.x() - kBarMarkerReach, 0, 2 * kBarMarkerReach + 1, height()};
    if (axes_ == Qt::Vertical) return {0, centre.y() - kBarMarkerReach, width(), 2 * kBarMarkerReach + 1};
    // One pixel more than the arms, for their white outline.
    const QPoint reach(kArmEnd + 1, kArmEnd + 1);
    return {centre - reach, centre + reach};
}

void ColourField::DrawMarker(QPainter& painter) const {
    if (axes_ != (Qt::Horizontal | Qt::Vertical)) {
        const bool upright = axes_ == Qt::Horizontal;
        QRect line(MarkerBounds().topLeft(), upright ? QSize(1, height()) : QSize(width(), 1));
        for (const QRgb shade : kMarkerLines) {
            painter.fillRect(line, QColor(shade));
            line.translate(upright ? QPoint(1, 0) : QPoint(0, 1));
        }
        return;
    }
    // The origin goes to the middle of the centre pixel, so each quarter turn maps whole pixels
    // onto whole pixels. The black arm then covers pixels 3 to 6 from the centre.
    painter.translate(MarkerCentre() + QPointF(0.5, 0.5));
    const QRectF arm(kArmStart + 0.5, -0.5, kArmEnd - kArmStart, 1);
    for (int quarter = 0; quarter < 4; ++quarter) {
        painter.fillRect(arm.adjusted(-1, -1, 1, 1), Qt::white);
        painter.fillRect(arm, Qt::black);
        painter.rotate(90);
    }
}
