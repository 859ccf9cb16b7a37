/*
 * Shows a brush's name, notes, stroke length and dab spacing, and writes them into a record when
 * ApplyTo is called. The controls are filled once from the brush given to the constructor, and the
 * page keeps no reference to it. The spacing mode decides which of the X and Y sliders can be
 * moved.
 */
#include "app/editors/brush_general_page.h"

#include <algorithm>

#include <QLineEdit>

#include "app/editors/notes_edit.h"
#include "app/widgets/layouts.h"
#include "app/widgets/number_slider.h"
#include "app/widgets/radio_group.h"
#include "library/library_editing.h"

namespace {

constexpr int kMaxNameLength = 30;
constexpr int kMaxDabs = 255;
constexpr int kMaxSpacing = 100;

}  // namespace

// The name goes into its box before the length limit is set, so the limit can be measured against
// it: a name of 40 characters raises it to 40, one of 12 leaves it at 30.
CApp_Settings1::CApp_Settings1(const BrushRecord& brush)
    : name_(new QLineEdit(NameForEditing(brush))),
      notes_(new NotesEdit(brush.Notes)),
      dabs_(new NumberSlider(0, kMaxDabs, brush.NumberOfDabs)),
      spacing_(new RadioGroup(QStringList(kDabSpacingNames.begin(), kDabSpacingNames.end()), this)),
      xSpacing_(new NumberSlider(1, kMaxSpacing, brush.XSpacing)),
      ySpacing_(new NumberSlider(1, kMaxSpacing, brush.YSpacing)) {
    // A longer name from a file is not cut.
    name_->setMaxLength(std::max(kMaxNameLength, static_cast<int>(name_->text().size())));
    name_->selectAll();
    // Focus given to the page as a whole goes to the name, whose text is already selected for
    // overtyping.
    setFocusProxy(name_);

    SetPrompt(*dabs_, "The number of dabs after which a stroke ends; 0 for no end");
    spacing_->SetValue(brush.DabSpacing);
    spacing_->SetPrompts({"One dab for each movement of the mouse", "Lays a bitmap paint's tiles edge to edge",
                          "Dabs snap to a grid of X by Y", "An unbroken stroke, its dabs X apart"});
    // Manual uses both distances and Continuous only X; in the other modes both sliders are
    // greyed.
    const auto enableSliders = [this] {
        const auto mode = spacing_->Value<DabSpacingMode>();
        xSpacing_->setEnabled(mode == DabSpacingMode::Manual || mode == DabSpacingMode::Continuous);
        ySpacing_->setEnabled(mode == DabSpacingMode::Manual);
    };
    connect(spacing_, &RadioGroup::idToggled, this, enableSliders);
    // The mode was set before the signal was connected, so the sliders' first state has to be set
    // here.
    enableSliders();

    setLayout(
        Column({Group("Name", Row({name_})),
                {Group("Notes", Row({notes_})), 1},
                Group("Stroke Length", Form({{"Dabs:", dabs_}})),
                Group("Dab Spacing", Column({spacing_->AsRow(), Form({{"X:", xSpacing_}, {"Y:", ySpacing_}})}))}));
}

void CApp_Settings1::ApplyTo(BrushRecord& brush) const {
    brush.Name = name_->text();
    brush.Notes = notes_->Notes();
    brush.NumberOfDabs = dabs_->Value();
    brush.DabSpacing = spacing_->ValueOr(brush.DabSpacing);
    // Both distances are written even while their sliders are greyed, so they are kept for a later
    // change of mode.
    brush.XSpacing = xSpacing_->Value();
    brush.YSpacing = ySpacing_->Value();
}
