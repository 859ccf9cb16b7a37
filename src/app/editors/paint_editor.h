// The paint editor. OK hands StoreEditedEntry its values on a copy of the current paint, and on a new paint.
#pragma once

#include "app/dialogs/dialog.h"
#include "library/paint_record.h"

class CBitmapPaintOptions;
class NotesEdit;
class PaintOptions;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

class CPaintSettingsDlg : public Dialog {
public:
    // The current paint's images must have been freed.
    CPaintSettingsDlg();

    // Stays open if the paint is not stored.
    void accept() override;

private:
    // -1 while the list shows none.
    PaintType Type() const;
    void ShowPaintTypeControls();
    // The bitmap options count once they have been shown, under whatever type is chosen in the end.
    void ApplyTo(PaintRecord& paint) const;

    QLineEdit* name_;
    QComboBox* type_;
    NotesEdit* notes_;
    QPlainTextEdit* description_;
    // One of the two is shown, by the type.
    QStackedWidget* pages_;
    PaintOptions* options_;
    CBitmapPaintOptions* bitmapOptions_;
    bool bitmapOptionsShown_ = false;
};
