// The Texture Paint View: an image of the current bitmap paint at its own size. A click in it sets the point of the
// image that the next texture-paint stroke starts from.
#pragma once

#include <QImage>
#include <QScrollArea>

#include "scene/dib.h"

class CTexPaintView : public QWidget {
public:
    // Keeps a copy of the image, since the paint's own is freed whenever the paint is chosen or edited. Sets the source
    // point to its centre.
    explicit CTexPaintView(const CDIB& sourceImage);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

// Scrolls the view. It opens at a fixed size, and shrinks to fit the view as the view paints. Deletes itself when it
// is closed.
class CTexPaintFrame : public QScrollArea {
public:
    CTexPaintFrame(const QString& paintName, const CDIB& sourceImage, QWidget& owner);
};
