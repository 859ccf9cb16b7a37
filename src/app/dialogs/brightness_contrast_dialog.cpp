#include "app/dialogs/brightness_contrast_dialog.h"

#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>

#include "app/widgets/layouts.h"

namespace {

constexpr QSize kPreviewSize(200, 200);

// Marked in the middle and half way to either end, which a QSlider's evenly spaced ticks cannot be.
class AdjustmentSlider : public QSlider {
public:
    AdjustmentSlider(const QString& name, const QString& prompt) : QSlider(Qt::Horizontal) {
        setRange(-BrightnessContrast::kLimit, BrightnessContrast::kLimit);
        setTickPosition(TicksBelow);
        setTickInterval(maximum() - minimum());
        setMinimumWidth(maximum() - minimum());
        setAccessibleName(name);
        SetPrompt(*this, prompt);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        DrawTicks();
        QSlider::paintEvent(event);
    }

private:
    void DrawTicks() {
        constexpr int kTickLength = 4;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        QStyleOptionSlider option;
        initStyleOption(&option);
        for (const int value : {minimum() / 2, 0, maximum() / 2}) {
            option.sliderPosition = value;
            const int x =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center().x();
            painter.drawLine(x, height() - kTickLength, x, height() - 1);
        }
    }
};

// In the layer's proportions.
QSize PreviewPixels(const CDIB& layer, qreal scale) {
    return layer.Bounds().size().scaled(kPreviewSize * scale, Qt::KeepAspectRatio).expandedTo({1, 1});
}

}  // namespace

CBrightnessContrastDialog::CBrightnessContrastDialog(const CDIB& layerImage, const CDIB& layerAlpha, bool alphaChecks)
    : Dialog("Brightness / Contrast Adjustment"),
      preview_(layerImage, layerAlpha, PreviewPixels(layerImage, devicePixelRatioF()), alphaChecks),
      previewArea_(new QLabel),
      brightnessSlider_(new AdjustmentSlider("Brightness", "Makes the layer darker or lighter")),
      contrastSlider_(new AdjustmentSlider("Contrast", "Lessens or widens the differences between dark and light")) {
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
