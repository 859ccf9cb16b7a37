#include "app/editors/brush_editor.h"

#include <QTabWidget>

#include "app/editors/brush_general_page.h"
#include "app/editors/brush_head_page.h"
#include "app/widgets/layouts.h"
#include "library/library_editing.h"
#include "library/paint_state.h"

CApplicator_Settings::CApplicator_Settings()
    : Dialog("Brush Settings"),
      general_(new CApp_Settings1(g_PaintState.currentBrush())),
      head_(new CApp_Settings2(g_PaintState.currentBrush())) {
    auto* pages = new QTabWidget;
    pages->addTab(general_, "General");
    pages->addTab(head_, "Brush Head");
    SetBody(Column({pages}));
    general_->setFocus();
}

void CApplicator_Settings::accept() {
    const BrushRecord& brush = g_PaintState.currentBrush();
    BrushRecord edited = brush;
    general_->ApplyTo(edited);
    head_->ApplyTo(edited);
    // A defined head is drawn anew, which need not give the stored picture and is no change by itself.
    if (edited != brush || brush.isPlaceholder || head_->WasHeadEdited()) edited.BrushHead = head_->Head();
    // A new brush takes no bump flag and no automatic repeat, for which the editor has no control.
    BrushRecord created = edited;
    created.Bump = 0;
    created.AutoRepeat = 0;
    StoreEditedEntry(g_PaintState.brushes, edited, created);
    Dialog::accept();
}
