// The line tool's page: the shape that it draws, with which brush and paint.
#pragma once

#include "app/pages/page.h"
#include "app/widgets/library_chooser.h"

class QLabel;
class QSpinBox;
class RadioGroup;

class CLinePanel : public Page {
public:
    explicit CLinePanel(CVelmarisView& view);

    void Refill() override;

private:
    void EnableSides();

    RadioGroup* shape_;
    QLabel* sidesLabel_;
    QSpinBox* sides_;
    BrushChooser* brushes_;
    PaintChooser* paints_;
};
