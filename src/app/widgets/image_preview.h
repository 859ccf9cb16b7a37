// A sunken frame that shows a picture as large as it fits.
#pragma once

#include <QFrame>
#include <QImage>

class ImagePreview : public QFrame {
public:
    explicit ImagePreview(QSize size);

    // A null image leaves the frame white.
    void SetImage(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage scaled_;
};
