#include "app/dialogs/check_dialogs.h"

#include "app/widgets/layouts.h"

CheckDialog::CheckDialog(const QString& title, const QString& explanation, const QString& label, bool checked)
    : Dialog(title), check_(Check(label, checked)) {
    SetBody(Column({Explanation(explanation), check_}));
    FixSize();
}

bool CheckDialog::IsChecked() const {
    return check_->isChecked();
}

CBrushOptionsDialog::CBrushOptionsDialog(bool iconCursors)
    : CheckDialog("Brush Options",
                  "If the check box below is checked, Velmaris will use 'Icon Cursors'. Icon Cursors are pictorial "
                  "rather than precise cursors. If it is unchecked Velmaris will use precise crosshair cursors.",
                  "Use Icon Cursors", iconCursors) {}

CPressureDialog::CPressureDialog(bool pressureEnabled)
    : CheckDialog("Velmaris Pressure Support",
                  "If you have a pressure sensitive tablet active, you will not be able to paint with a mouse if you "
                  "use Pressure Sensitivity. To rectify this, you can switch off pressure sensitivity here. To remove "
                  "pressure sensitivity please DESELECT this check box:",
                  "Use Pressure Sensitivity Data", pressureEnabled) {}
