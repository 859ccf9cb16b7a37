// Tip of the Day.
#pragma once

#include "app/dialogs/dialog.h"
#include "app/help/tips_file.h"

class QCheckBox;

class CTipDialog : public Dialog {
public:
    CTipDialog();

    void accept() override;

private:
    TipsFile tips_;
    QCheckBox* showAtStartUp_;
};
