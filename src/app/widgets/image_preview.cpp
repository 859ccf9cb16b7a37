/*
 * Keeps a copy of a picture scaled to the frame's inside and paints it centred on white.
 */
#include "app/widgets/image_preview.h"

#include <QPainter>

ImagePreview::ImagePreview(QSize size) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The frame style must be set first, as its width is part of the margins added here.
    setFixedSize(size.grownBy(contentsMargins()));
}

void ImagePreview::SetImage(const QImage& image) {
    // Scales to device pixels for sharpness: 100 x 100 at ratio 2 makes up to 200 x 200 pixels,
    // still drawn 100 wide.
    const QSize pixels = contentsRect().size() * devicePixelRatio();
    scaled_ = image.isNull() ? image : image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(devicePixelRatio());
    update();
}

void ImagePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(contentsRect(), Qt::white);
    QRectF place({}, scaled_.deviceIndependentSize());
    place.moveCenter(QRectF(contentsRect()).center());
    painter.drawImage(place.topLeft(), scaled_);
    drawFrame(&painter);
}
