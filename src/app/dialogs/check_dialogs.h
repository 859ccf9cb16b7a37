// The preferences that are one check box under an explanation.
#pragma once

#include "app/dialogs/dialog.h"

class QCheckBox;

class CheckDialog : public Dialog {
public:
    bool IsChecked() const;

protected:
    CheckDialog(const QString& title, const QString& explanation, const QString& label, bool checked);

private:
    QCheckBox* check_;
};

class CBrushOptionsDialog : public CheckDialog {
public:
    explicit CBrushOptionsDialog(bool iconCursors);
};

class CPressureDialog : public CheckDialog {
public:
    explicit CPressureDialog(bool pressureEnabled);
};
