/*
 * Edits the floater's map mask in g_PaintState and its scale and angle in the g_Floater globals. A
 * change to a transform box updates its global and passes through ApplyTransform, which ties the
 * two scales together if needed, rewrites the boxes and emits FloaterChanged. Flips call
 * FlipFloater directly, while dropping is sent to the main view as a command. The globals are the
 * source of truth, and the boxes are refilled from them whenever the selection changes.
 */
#include "app/pages/floater_page.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>

#include "app/command_ids.h"
#include "app/views/main_view.h"
#include "app/widgets/layouts.h"
#include "app/widgets/map_checks.h"
#include "app/widgets/text_spin_box.h"
#include "library/paint_state.h"
#include "paint/floater.h"
#include "platform/text.h"
#include "scene/texture_position.h"

namespace {

constexpr int kDegreesInTurn = 360;

// Clamps while the value is still a double, because converting a double outside int's range is
// undefined. The lower limit of 1 keeps the scale from reaching zero.
int LimitedScale(double twentieths) {
    return static_cast<int>(std::clamp<double>(twentieths, 1, kMaxFloaterScale));
}

// A scale equal to kUnitFloaterScale reads "1.00".
QString TextOfScale(int scale) {
    return QString::number(static_cast<double>(scale) / kUnitFloaterScale, 'f', 2);
}

}  // namespace

CFloaterPage::CFloaterPage(CVelmarisView& view)
    : Page(view),
      maps_(new MapChecks(kMapImageOrder)),
      scaleX_(new TextSpinBox),
      separateScaleY_(new QCheckBox("Scale Y")),
      scaleY_(new TextSpinBox),
      angle_(new TextSpinBox),
      drop_(Button("Drop Floater", "Writes the floater into the current layers",
                   [this] { View().Commands().Send(ID_DROP_FLOATER); })) {
    SetPrompt(*maps_, "Chooses the maps that the floater cuts, shows and drops");
    SetPrompt(*scaleX_, "Scales the floater");
    SetPrompt(*separateScaleY_, "Scales the floater's height apart from its width");
    SetPrompt(*scaleY_, "Scales the floater's height");
    SetPrompt(*angle_, "Turns the floater anticlockwise");
    // Matches the check box, which starts unticked.
    scaleY_->setEnabled(false);
    QLayout* flips =
        Row({Button("Flip Horiz", "Mirrors the floater left to right", [] { FlipFloater(Qt::Horizontal); }),
             Button("Flip Vert", "Mirrors the floater top to bottom", [] { FlipFloater(Qt::Vertical); })});
    SetContents(Column({Group("Select Map Types:", Column({maps_})), ArrangeTransform(), flips, drop_, kStretch}));

    connect(maps_, &MapChecks::Changed, this, [this] {
        g_PaintState.includeMaps = maps_->Flags();
        emit View().FloaterChanged();
    });
    connect(separateScaleY_, &QCheckBox::clicked, this, [this](bool separate) {
        scaleY_->setEnabled(separate);
        // When the box is unticked, this copies the X scale over the Y scale at once.
        ApplyTransform();
    });
    ConnectScale(scaleX_, g_FloaterScaleX);
    ConnectScale(scaleY_, g_FloaterScaleY);
    ConnectAngle();
    // Lifting, pasting and dropping reset the transform.
    connect(&view, &CVelmarisView::SelectionChanged, this, [this] { ShowTransform(); });
}

void CFloaterPage::Refill() {
    maps_->SetFlags(g_PaintState.includeMaps);
    ShowTransform();
}

void CFloaterPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return only moves the focus to the drop button; it does not drop the floater by itself.
        drop_->setFocus(Qt::TabFocusReason);
    } else {
        Page::keyPressEvent(event);
    }
}

QLayout* CFloaterPage::ArrangeTransform() const {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Scale X"), 0, 0);
    grid->addWidget(scaleX_, 0, 1);
    grid->addWidget(separateScaleY_, 1, 0);
    grid->addWidget(scaleY_, 1, 1);
    grid->addWidget(new QLabel("Rotation (Deg)"), 2, 0);
    grid->addWidget(angle_, 2, 1);
    return grid;
}

void CFloaterPage::ConnectAngle() {
    connect(angle_, &TextSpinBox::Edited, this, [this](const QString& text) {
        g_FloaterAngle = WrapIndex(ParseInteger(text), kDegreesInTurn);
        // Naming the box keeps its text as typed, so the cursor and half-written numbers are left
        // alone. editingFinished later replaces the text with the stored angle.
        ApplyTransform(angle_);
    });
    connect(angle_, &TextSpinBox::Stepped, this, [this](int steps) {
        g_FloaterAngle = WrapIndex(g_FloaterAngle + steps, kDegreesInTurn);
        ApplyTransform();
    });
    connect(angle_, &TextSpinBox::editingFinished, this, [this] { ShowTransform(); });
}

// The lambdas hold `scale` by reference for as long as the connections last, so it must outlive
// the page's boxes; both callers pass a global.
void CFloaterPage::ConnectScale(TextSpinBox* box, int& scale) {
    connect(box, &TextSpinBox::Edited, this, [this, box, &scale](const QString& text) {
        // Typed text counts in whole scales and is multiplied up to the stored unit, whereas a
        // step below adds to the stored integer itself.
        scale = LimitedScale(ParseReal(text) * kUnitFloaterScale);
        ApplyTransform(box);
    });
    connect(box, &TextSpinBox::Stepped, this, [this, &scale](int steps) {
        scale = LimitedScale(scale + steps);
        ApplyTransform();
    });
    connect(box, &TextSpinBox::editingFinished, this, [this] { ShowTransform(); });
}

void CFloaterPage::ApplyTransform(const TextSpinBox* typedIn) {
    // Has to come before ShowTransform, so that the Y box shows the scale just copied from X.
    if (!separateScaleY_->isChecked()) g_FloaterScaleY = g_FloaterScaleX;
    ShowTransform(typedIn);
    emit View().FloaterChanged();
}

// With null, no box matches and all three are rewritten.
void CFloaterPage::ShowTransform(const TextSpinBox* typedIn) {
    if (typedIn != scaleX_) scaleX_->SetText(TextOfScale(g_FloaterScaleX));
    if (typedIn != scaleY_) scaleY_->SetText(TextOfScale(g_FloaterScaleY));
    if (typedIn != angle_) angle_->SetText(QString::number(g_FloaterAngle));
}
