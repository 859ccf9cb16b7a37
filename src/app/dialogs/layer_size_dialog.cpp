#include "app/dialogs/layer_size_dialog.h"

#include <QSpinBox>

#include "app/widgets/layouts.h"
#include "platform/prompts.h"
#include "scene/dib.h"

namespace {

// Wider than what is accepted, so that a size that is too large is refused and not quietly cut short by a digit.
constexpr int kLargestTypedSide = 9'999'999;

QSpinBox* SideBox(const QString& name, const QString& prompt) {
    auto* box = new QSpinBox;
    box->setRange(-kLargestTypedSide, kLargestTypedSide);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAccessibleName(name);
    SetPrompt(*box, prompt);
    return box;
}

}  // namespace

LayerSizeDialog::LayerSizeDialog(const QString& title, const QString& materialName)
    : Dialog(title),
      material_(new QLabel),
      width_(SideBox("X", "Width of the bitmap in pixels")),
      height_(SideBox("Y", "Height of the bitmap in pixels")) {
    material_->setTextFormat(Qt::PlainText);
    material_->setText(materialName);
    QFont bold = material_->font();
    bold.setBold(true);
    material_->setFont(bold);
}

void LayerSizeDialog::accept() {
    const QSize size = LayerSize();
    if (!width_->isEnabled() || CDIB::IsValidSize(size.width(), size.height())) return Dialog::accept();

    TellUser(QString("Please enter a size between 1 and %1.").arg(CDIB::kMaxSide));
    QSpinBox* wrong = CDIB::IsValidSize(size.width(), 1) ? height_ : width_;
    wrong->setFocus();
    wrong->selectAll();
}

QLayout* LayerSizeDialog::MaterialRow() const {
    return Row({"Material:", {material_, 1}});
}

QLayout* LayerSizeDialog::SizeRow() const {
    return Row({"X", width_, "Y", height_, kStretch});
}

QSize LayerSizeDialog::TypedSize() const {
    return {width_->value(), height_->value()};
}

void LayerSizeDialog::ShowSize(QSize size) {
    width_->setValue(size.width());
    height_->setValue(size.height());
}

void LayerSizeDialog::FocusSize() {
    width_->setFocus();
    width_->selectAll();
}

void LayerSizeDialog::EnableSize(bool enabled) {
    width_->setEnabled(enabled);
    height_->setEnabled(enabled);
}
