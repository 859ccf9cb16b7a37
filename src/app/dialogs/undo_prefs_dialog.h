// Switches undo on or off, and sets how much memory it gets.
#pragma once

#include "app/dialogs/dialog.h"

class NumberSlider;

class CUndoPrefsDialog : public Dialog {
public:
    CUndoPrefsDialog(bool useUndo, int megabytes);

    bool UseUndo() const;
    // With undo off, the size that the dialog was given.
    int Megabytes() const;

private:
    int oldMegabytes_;
    QPushButton* useUndo_;
    NumberSlider* size_;
};
