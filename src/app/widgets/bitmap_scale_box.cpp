/*
 * Edits g_PaintState.bitmapPaintScale by typing or by steps of 0.1. Both ways pass through Store,
 * which limits the value and emits Changed; the text is rewritten only when it must differ from
 * what was typed.
 */
#include "app/widgets/bitmap_scale_box.h"

#include <algorithm>

#include "app/widgets/layouts.h"
#include "app/widgets/text_spin_box.h"
#include "library/paint_state.h"
#include "platform/text.h"

namespace {

constexpr double kStepsPerUnit = 10;

}  // namespace

BitmapScaleBox::BitmapScaleBox() : box_(new TextSpinBox) {
    SetPrompt(*box_, "Sets how much the images of a bitmap paint are enlarged");
    setLayout(Row({"Scale", kStretch, box_}));
    layout()->setContentsMargins({});

    connect(box_, &TextSpinBox::Edited, this, [this](const QString& text) {
        const double scale = ParseReal(text);
        Store(scale);
        // A text that is too small stays, since "0" may be on its way to "0.5".
        if (scale > kMaxBitmapPaintScale) ShowBitmapPaintScale();
    });
    connect(box_, &TextSpinBox::Stepped, this, [this](int steps) {
        // Rounding to whole tenths first puts the result back on the grid: 1.24 stepped up once
        // goes 12.4, 12, 13 and ends as 1.3, if within the limits.
        Store((qRound(g_PaintState.LimitedBitmapPaintScale() * kStepsPerUnit) + steps) / kStepsPerUnit);
        ShowBitmapPaintScale();
    });
}

void BitmapScaleBox::ShowBitmapPaintScale() {
    g_PaintState.bitmapPaintScale = g_PaintState.LimitedBitmapPaintScale();
    box_->SetText(QString::number(g_PaintState.bitmapPaintScale, 'f', 1));
}

void BitmapScaleBox::Store(double scale) {
    g_PaintState.bitmapPaintScale =
        static_cast<float>(std::clamp<double>(scale, kMinBitmapPaintScale, kMaxBitmapPaintScale));
    emit Changed();
}
