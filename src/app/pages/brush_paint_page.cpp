#include "app/pages/brush_paint_page.h"

#include "app/command_ids.h"
#include "app/widgets/bitmap_scale_box.h"
#include "app/widgets/layouts.h"
#include "app/widgets/ticked_slider.h"
#include "paint/brush_mask.h"
#include "paint/library_selection.h"

CBrushPaintPage::CBrushPaintPage(CVelmarisView& view)
    : Page(view),
      brushes_(new BrushChooser(view)),
      paints_(new PaintChooser(view)),
      scale_(new BitmapScaleBox),
      boosterGroup_(CreateBooster()),
      scaleGroup_(Group("Bitmap Paint Scale", Column({scale_}))) {
    SetContents(Column({brushes_, paints_, boosterGroup_, scaleGroup_, kStretch}));

    connect(paints_->List(), &QComboBox::activated, this, &CBrushPaintPage::ShowBitmapPaintControls);
    connect(scale_, &BitmapScaleBox::Changed, this, UpdateAutoSpacing);
}

void CBrushPaintPage::Refill() {
    scale_->ShowBitmapPaintScale();
    brushes_->Refill();
    paints_->Refill();
    ShowBitmapPaintControls();
}

CommandItems CBrushPaintPage::ContextMenu() const {
    return {{ID_EDIT_BRUSH, "Edit &Brush"}, {ID_EDIT_PAINT, "Edit &Paint"}};
}

QWidget* CBrushPaintPage::CreateBooster() {
    auto* slider = new TickedSlider(1, kBrushSizeCount, {2, 3});
    slider->setPageStep(1);
    slider->setValue(g_BrushSizeIndex);
    SetPrompt(*slider, "Enlarges the brush head up to four times");
    connect(slider, &QSlider::valueChanged, this, [this](int size) {
        g_BrushSizeIndex = size;
        ChooseEntry<BrushRecord>(View(), g_PaintState.brushes.current);
    });
    return Group("Brush Head Booster",
                 Column({slider, Row({"x 1", kStretch, "x 2", kStretch, "x 3", kStretch, "x 4"})}));
}

void CBrushPaintPage::ShowBitmapPaintControls() {
    const bool bitmapPaint = g_PaintState.currentPaint().BitmapPaint;
    boosterGroup_->setVisible(!bitmapPaint);
    scaleGroup_->setVisible(bitmapPaint);
}
