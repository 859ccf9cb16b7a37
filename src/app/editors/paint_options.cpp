/*
 * Loads a paint's maps, area of effect, dirt and special values into controls, and writes them
 * back in ApplyTo. The two special sliders serve every type: the labels in the type table decide
 * which are shown, under what names, and which are written back. A hidden slider therefore never
 * overwrites the value in the record.
 */
#include "app/editors/paint_options.h"

#include "app/widgets/layouts.h"
#include "app/widgets/map_checks.h"
#include "app/widgets/number_slider.h"
#include "app/widgets/radio_group.h"
#include "paint/types/paint_type_table.h"

namespace {

constexpr MapOrder kCheckOrder = {MapType::Colour, MapType::Bump, MapType::Shininess, MapType::Opacity,
                                  MapType::SelfIllum};

// The labels of the special sliders; none for a bitmap paint or a number that is no type.
PaintTypeInfo LabelsOf(PaintType type) {
    const PaintTypeInfo* info = FindPaintType(type);
    return info ? *info : PaintTypeInfo{};
}

}  // namespace

// "A" and "B" are placeholders. The rows need a label from the start, so that ShowSpecialEffects
// has one to rename.
PaintOptions::PaintOptions(const PaintRecord& paint)
    : maps_(new MapChecks(kCheckOrder)),
      washMode_(new RadioGroup({"Normal", "Wash", "Highlight"}, this)),
      level_(SpinBox(0, 255, paint.AOELevel)),
      dirt_(new NumberSlider(0, 255, paint.Dirtiness)),
      specialA_(new NumberSlider(1, 255, paint.SpecialA)),
      specialB_(new NumberSlider(1, 255, paint.SpecialB)),
      specialRows_(Form({{"A", specialA_}, {"B", specialB_}})),
      specialEffects_(Group("Special Effects", specialRows_)) {
    SetPrompt(*dirt_, "How far the painted values vary by chance");
    setLayout(
        Column({Row({MapsGroup(paint), AreaGroup(paint)}), Group("Dirt", Row({dirt_})), specialEffects_, kStretch}));
    layout()->setContentsMargins({});
    // With both sliders still showing: a change of type is not to move anything.
    setMinimumHeight(sizeHint().height());
}

QGroupBox* PaintOptions::MapsGroup(const PaintRecord& paint) {
    for (const MapType type : kMapTypes) maps_->Box(type).setChecked(paint.HasMapFlag(type));
    QPushButton* all = Button("All", "Paints on all five maps", [this] { maps_->SetFlags(kAllMaps); });
    return Group("Paint On Map Types:", Row({{maps_, 1}, Column({kStretch, all})}));
}

QGroupBox* PaintOptions::AreaGroup(const PaintRecord& paint) {
    washMode_->SetValue(paint.WashHighlight);
    washMode_->SetPrompts({"Paints everywhere", "Paints only where the bump map is at or below the level",
                           "Paints only where the bump map is at or above the level"});
    QWidget* level = Holder(Row({"Level", level_}));
    const auto enableLevel = [this, level] { level->setEnabled(washMode_->Value<WashMode>() != WashMode::Normal); };
    connect(washMode_, &RadioGroup::idToggled, this, enableLevel);
    // Connecting emits nothing, and the mode was set before it, so the level box is brought into
    // line once by hand: disabled for Normal, enabled for the other modes.
    enableLevel();
    return Group("Area Of Effect", Row({{washMode_->AsColumn(), 1}, Column({kStretch, level})}));
}

void PaintOptions::ShowSpecialEffects(PaintType type) {
    const auto showRow = [this](NumberSlider* slider, const char* label) {
        // The cast relies on the row's label being a QLabel, which is what QFormLayout makes for a
        // row added with a text. A null label just empties it before the row is hidden.
        static_cast<QLabel*>(specialRows_->labelForField(slider))->setText(label);
        specialRows_->setRowVisible(slider, label != nullptr);
    };
    const PaintTypeInfo labels = LabelsOf(type);
    showRow(specialA_, labels.specialA);
    showRow(specialB_, labels.specialB);
    specialEffects_->setVisible(labels.specialA || labels.specialB);
}

// The record must already hold the chosen type, since the special values are picked by
// paint.SpecialPaintNo and not by what is on screen.
void PaintOptions::ApplyTo(PaintRecord& paint) const {
    for (const MapType type : kMapTypes) paint.MapFlag(type) = maps_->Box(type).isChecked();
    paint.WashHighlight = washMode_->ValueOr(paint.WashHighlight);
    paint.AOELevel = level_->value();
    paint.Dirtiness = dirt_->Value();
    // For a type with a label for specialA alone, SpecialA takes the slider's value and SpecialB
    // stays as it was. A type without labels leaves both.
    const PaintTypeInfo labels = LabelsOf(paint.SpecialPaintNo);
    if (labels.specialA) paint.SpecialA = specialA_->Value();
    if (labels.specialB) paint.SpecialB = specialB_->Value();
}
