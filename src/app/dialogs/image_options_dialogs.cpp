#include "app/dialogs/image_options_dialogs.h"

#include <QCheckBox>

#include "app/widgets/layouts.h"
#include "app/widgets/radio_group.h"

namespace {

void AllowOnlyTheChecked(const RadioGroup& choices) {
    for (QAbstractButton* radio : choices.buttons()) radio->setEnabled(radio->isChecked());
}

}  // namespace

CLoadImageOptionsDialog::CLoadImageOptionsDialog(LoadChoice loadChoice, bool aboveBase)
    : Dialog("Load Image Options"),
      choices_(new RadioGroup({"Load into Image Map only", "Load into Image,  set Alpha to opaque",
                               "Load into Image,  use top-left pixel colour for Alpha",
                               "Load into Image,  Load Alpha as seperate map", "Load into Alpha channel only"},
                              this)) {
    choices_->SetValue(aboveBase ? loadChoice : LoadChoice::ImageOnly);
    if (!aboveBase) AllowOnlyTheChecked(*choices_);
    SetBody(choices_->AsColumn());
    FixSize();
    choices_->checkedButton()->setFocus();
}

LoadChoice CLoadImageOptionsDialog::Choice() const {
    return choices_->Value<LoadChoice>();
}

CSaveImageOptionsDialog::CSaveImageOptionsDialog(SaveOptions options, bool aboveBase)
    : Dialog("Save Image Options"),
      choices_(new RadioGroup({"Composite against Black Background", "Composite against White Background",
                               "Colour information only", "Alpha information only"},
                              this)),
      exportMesh_(new QCheckBox("Export Mesh overlayed on image")) {
    choices_->SetValue(aboveBase ? options.saveChoice : SaveChoice::ColourOnly);
    if (!aboveBase) AllowOnlyTheChecked(*choices_);
    exportMesh_->setChecked(options.exportMesh);
    SetBody(Column({Group({}, choices_->AsColumn()), exportMesh_}));
    FixSize();
    choices_->checkedButton()->setFocus();
}

SaveOptions CSaveImageOptionsDialog::Options() const {
    return {choices_->Value<SaveChoice>(), exportMesh_->isChecked()};
}
