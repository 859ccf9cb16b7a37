// A bar or square of the colour picker: a picture stretched over the widget, with a marker that the mouse drags.
#pragma once

#include <QImage>
#include <QWidget>

// A value is a point whose x runs from 0 at the left to 255 at the right, and whose y from 0 at the bottom to 255 at
// the top.
class ColourField : public QWidget {
    Q_OBJECT

public:
    // The marker is a line across a bar with one axis, and a cross in a square with both.
    explicit ColourField(Qt::Orientations axes, QImage picture = {});

    // Each repaints only if something has changed.
    void SetPicture(const QImage& picture, Qt::TransformationMode stretching = Qt::SmoothTransformation);
    void SetValue(QPoint value);

signals:
    // At the press, and at every move until the release.
    void Picked(QPoint value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint MarkerCentre() const;
    QRect MarkerBounds() const;
    void DrawMarker(QPainter& painter) const;

    Qt::Orientations axes_;
    QImage picture_;
    Qt::TransformationMode stretching_ = Qt::SmoothTransformation;
    QPoint value_;
};
