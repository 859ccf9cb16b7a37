/*
 * Stores the line tool's shape and polygon sides in g_PaintState as soon as they are changed, and
 * loads them back in Refill. The number of sides can be edited only while the stored shape is a
 * polygon.
 */
#include "app/pages/line_page.h"

#include <QSpinBox>

#include "app/widgets/layouts.h"
#include "app/widgets/radio_group.h"
#include "library/paint_state.h"

namespace {

constexpr int kMinSides = 3;
constexpr int kMaxSides = 20;

}  // namespace

CLinePanel::CLinePanel(CVelmarisView& view)
    : Page(view),
      shape_(new RadioGroup({"Line", "NGon", "Circle"}, this)),
      sidesLabel_(new QLabel("Sides:")),
      sides_(new QSpinBox),
      brushes_(new BrushChooser(view)),
      paints_(new PaintChooser(view)) {
    shape_->SetPrompts({"Draws straight lines", "Draws regular polygons", "Draws circles"});
    sides_->setRange(kMinSides, kMaxSides);
    // Stepping up from 20 goes round to 3, and stepping down from 3 goes to 20.
    sides_->setWrapping(true);
    SetPrompt(*sides_, "Sets the number of sides of a polygon");
    SetContents(Column({Group("Shape", Column({shape_->AsRow(), Row({sidesLabel_, kStretch, sides_})})), brushes_,
                        paints_, kStretch}));

    connect(shape_, &RadioGroup::idClicked, this, [this] {
        g_PaintState.lineShape = shape_->Value<LineShape>();
        // Reads the shape from g_PaintState, so it has to follow the assignment.
        EnableSides();
    });
    connect(sides_, &QSpinBox::valueChanged, this, [](int sides) { g_PaintState.polygonSides = sides; });
}

void CLinePanel::Refill() {
    shape_->SetValue(g_PaintState.lineShape);
    sides_->setValue(g_PaintState.polygonSides);
    // Setting the radio group from code is not a click, so the side controls are updated here.
    EnableSides();
    paints_->Refill();
    brushes_->Refill();
}

void CLinePanel::EnableSides() {
    const bool polygon = g_PaintState.lineShape == LineShape::NGon;
    sidesLabel_->setEnabled(polygon);
    sides_->setEnabled(polygon);
}
