// The brush tool's page: the brush, the paint, and the size of the brush or the scale of a bitmap paint.
#pragma once

#include "app/pages/page.h"
#include "app/widgets/library_chooser.h"

class BitmapScaleBox;

class CBrushPaintPage : public Page {
public:
    explicit CBrushPaintPage(CVelmarisView& view);

    void Refill() override;

private:
    CommandItems ContextMenu() const override;
    QWidget* CreateBooster();
    void ShowBitmapPaintControls();

    BrushChooser* brushes_;
    PaintChooser* paints_;
    BitmapScaleBox* scale_;
    QWidget* boosterGroup_;
    QWidget* scaleGroup_;
};
