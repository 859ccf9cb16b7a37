#include "app/dialogs/brightness_contrast_dialog.h"

#include "app/widgets/layouts.h"
#include "app/widgets/ticked_slider.h"

namespace {

constexpr QSize kPreviewSize(200, 200);

// Marked in the middle and half way to either end.
QSlider* AdjustmentSlider(const QString& name, const QString& prompt) {
    constexpr int kLimit = BrightnessContrast::kLimit;
    auto* slider = new TickedSlider(-kLimit, kLimit, {-kLimit / 2, 0, kLimit / 2});
    slider->setMinimumWidth(2 * kLimit);
    slider->setAccessibleName(name);
    SetPrompt(*slider, prompt);
    return slider;
}

// In the layer's proportions.
QSize PreviewPixels(const CDIB& layer, qreal scale) {
    return layer.Bounds().size().scaled(kPreviewSize * scale, Qt::KeepAspectRatio).expandedTo({1, 1});
}

}  // namespace

CBrightnessContrastDialog::CBrightnessContrastDialog(const CDIB& layerImage, const CDIB& layerAlpha, bool alphaChecks)
    : Dialog("Brightness / Contrast Adjustment"),
      preview_(layerImage, layerAlpha, PreviewPixels(layerImage, devicePixelRatioF()), alphaChecks),
      previewArea_(new QLabel),
      brightnessSlider_(AdjustmentSlider("Brightness", "Makes the layer darker or lighter")),
      contrastSlider_(AdjustmentSlider("Contrast", "Lessens or widens the differences between dark and light")) {
    previewArea_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    previewArea_->setAlignment(Qt::AlignCenter);
    previewArea_->setFixedSize(kPreviewSize.grownBy(previewArea_->contentsMargins()));
    SetBody(Row({previewArea_, Column({kStretch, "Brightness", brightnessSlider_, kStretch, "Contrast", contrastSlider_,
                                       kStretch})}));
    FixSize();

    for (const QSlider* slider : {brightnessSlider_, contrastSlider_}) {
        connect(slider, &QSlider::valueChanged, this, &CBrightnessContrastDialog::ShowPreview);
    }
    brightnessSlider_->setFocus();
    ShowPreview();
}

BrightnessContrast CBrightnessContrastDialog::Adjustment() const {
    return {brightnessSlider_->value(), contrastSlider_->value()};
}

void CBrightnessContrastDialog::ShowPreview() {
    QPixmap picture = QPixmap::fromImage(preview_.Render(Adjustment()));
    picture.setDevicePixelRatio(devicePixelRatioF());
    previewArea_->setPixmap(picture);
}
