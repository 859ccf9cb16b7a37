// The paint editor's controls for a bitmap paint: its images, how they are cut into tiles, and a preview.
#pragma once

#include <QWidget>

#include "library/paint_record.h"

class ImagePreview;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class RadioGroup;

class CBitmapPaintOptions : public QWidget {
public:
    explicit CBitmapPaintOptions(const PaintRecord& paint);

    // Shows the first image in use that can be read, and reports those before it that cannot.
    void LoadPreview();

    void ApplyTo(PaintRecord& paint) const;

private:
    struct ImageRow {
        QCheckBox* use;
        QLineEdit* path;
    };

    QLayout* ImageRows(const PaintRecord& paint);
    void Browse(PaintImage image);

    EnumArray<PaintImage, ImageRow, kPaintImageCount> rows_;
    QSpinBox* xDivisions_;
    QSpinBox* yDivisions_;
    RadioGroup* order_;
    QCheckBox* alphaFromTopLeft_;
    ImagePreview* preview_;
};
