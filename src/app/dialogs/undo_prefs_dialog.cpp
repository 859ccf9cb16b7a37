/*
 * Edits the undo switch and the size of its buffer. The checkable button enables or greys the
 * group around the slider, and the two getters read the controls when called.
 */
#include "app/dialogs/undo_prefs_dialog.h"

#include "app/widgets/layouts.h"
#include "app/widgets/number_slider.h"

namespace {

constexpr int kMaxMegabytes = 32;

}  // namespace

CUndoPrefsDialog::CUndoPrefsDialog(bool useUndo, int megabytes)
    : Dialog("Undo Preferences"), oldMegabytes_(megabytes), size_(new NumberSlider(1, kMaxMegabytes, megabytes)) {
    QGroupBox* buffer = Group("Undo Buffer", Row({{size_, 1}, "Meg"}));
    // Set from the argument, as UseUndo() reads useUndo_, which does not exist yet.
    buffer->setEnabled(useUndo);

    useUndo_ = Button("Use Undo", "Strokes can be undone while this button is down",
                      [this, buffer] { buffer->setEnabled(UseUndo()); });
    useUndo_->setCheckable(true);
    useUndo_->setChecked(useUndo);

    SetBody(Column({Explanation("This slider sets how much memory Velmaris allocates to the Undo buffer. The larger "
                                "the amount the more levels of Undo and redo you will have available."),
                    Row({useUndo_, kStretch}), buffer}));
    FixSize();
}

bool CUndoPrefsDialog::UseUndo() const {
    return useUndo_->isChecked();
}

int CUndoPrefsDialog::Megabytes() const {
    // A slider moved before undo was switched off does not count: given 8 and moved to 20, it
    // still yields 8.
    return UseUndo() ? size_->Value() : oldMegabytes_;
}
