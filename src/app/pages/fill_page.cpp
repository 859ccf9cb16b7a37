/*
 * Edits the fill settings in g_PaintState in place: a click, typed text or a step writes its own
 * setting at once, with no separate apply. Refill goes the other way and copies the stored
 * settings into the widgets, so it has to run after other code changes them.
 */
#include "app/pages/fill_page.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>

#include "app/widgets/layouts.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/text_spin_box.h"
#include "library/paint_state.h"
#include "platform/text.h"

namespace {

constexpr int kMaxTolerance = 255;

// Puts each map's name where the pattern has %1, in the order of kMapChoiceOrder. The reference
// buttons and their prompts are both built this way, so the two lists line up.
QStringList TextForEachMap(const QString& pattern) {
    QStringList texts;
    for (const MapType type : kMapChoiceOrder) texts << pattern.arg(MapInfo(type).name);
    return texts;
}

}  // namespace

CFillPage::CFillPage(CVelmarisView& view)
    : Page(view),
      style_(new RadioGroup({"Flood", "Border", "All"}, this)),
      tolerance_(new TextSpinBox),
      paints_(new PaintChooser(view)),
      reference_(new RadioGroup(TextForEachMap("%1"), this)),
      sampleMerged_(new QCheckBox("Sample Merged Layers")) {
    style_->SetPrompts({"Fills the connected area of similar colour", "Fills outwards as far as the background colour",
                        "Fills the whole map"});
    SetPrompt(*tolerance_, "Sets how much two colours may differ and still count as the same");
    reference_->SetPrompts(TextForEachMap("Finds the area to fill in the %1 map"));
    SetPrompt(*sampleMerged_, "Finds the area to fill in all layers together, not in the current layer");
    SetContents(Column({Group("Fill Style", Column({style_->AsRow(), Row({"Fill Tolerance", kStretch, tolerance_})})),
                        paints_, Group("Reference Map type", ArrangeReferences()), sampleMerged_, kStretch}));

    connect(style_, &RadioGroup::idClicked, this, [this] { g_PaintState.fillMode = style_->Value<FillMode>(); });
    connect(tolerance_, &TextSpinBox::Edited, this,
            [](const QString& text) { g_PaintState.fillTolerance = ParseInteger(text); });
    connect(tolerance_, &TextSpinBox::Stepped, this, &CFillPage::StepTolerance);
    connect(reference_, &RadioGroup::idClicked, this,
            [this] { g_PaintState.fillReference = reference_->Value<MapChoice>(); });
    // The box asks the opposite of the stored flag, so a tick stores false. Refill inverts it
    // again when it sets the box.
    connect(sampleMerged_, &QCheckBox::clicked, this, [](bool on) { g_PaintState.fillSampleCurrentLayer = !on; });
}

void CFillPage::Refill() {
    style_->SetValue(g_PaintState.fillMode);
    tolerance_->SetText(QString::number(g_PaintState.fillTolerance));
    reference_->SetValue(g_PaintState.fillReference);
    sampleMerged_->setChecked(!g_PaintState.fillSampleCurrentLayer);
    paints_->Refill();
}

QLayout* CFillPage::ArrangeReferences() const {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    // Fills the grid row by row in two columns: place 3 lands in row 1, column 1.
    for (int place = 0; place < kMapTypeCount; ++place)
        grid->addWidget(reference_->button(place), place / 2, place % 2);
    return grid;
}

void CFillPage::StepTolerance(int steps) {
    int& tolerance = g_PaintState.fillTolerance;
    // The sum is taken in 64 bits, so a large step cannot overflow int before the clamp. A
    // tolerance of 250 with 10 steps ends at 255, and 3 with -10 steps ends at 0.
    tolerance = static_cast<int>(std::clamp<qint64>(qint64{tolerance} + steps, 0, kMaxTolerance));
    tolerance_->SetText(QString::number(tolerance));
}
