// The labelled box that sets the scale of bitmap paints.
#pragma once

#include <QWidget>

class TextSpinBox;

class BitmapScaleBox : public QWidget {
    Q_OBJECT

public:
    BitmapScaleBox();

    // Brings the stored scale within its limits, and shows it.
    void ShowBitmapPaintScale();

signals:
    // The user has changed the stored scale.
    void Changed();

private:
    void Store(double scale);

    TextSpinBox* box_;
};
