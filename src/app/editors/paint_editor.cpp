/*
 * Lets the user edit the current paint in a dialog. The constructor fills the controls from the
 * record, and a change in the type list brings in that type's description, sliders and page. No
 * record is written until OK, when accept() runs ApplyTo on two local records and passes both to
 * StoreEditedEntry.
 */
#include "app/editors/paint_editor.h"

#include <utility>

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

#include "app/editors/bitmap_paint_options.h"
#include "app/editors/notes_edit.h"
#include "app/editors/paint_options.h"
#include "app/editors/paint_type_descriptions.h"
#include "app/widgets/layouts.h"
#include "library/library_editing.h"
#include "library/paint_state.h"
#include "paint/types/paint_type_table.h"

namespace {

constexpr int kMaxNameLength = 254;

QComboBox* TypeList(PaintType selected) {
    auto* list = new QComboBox;
    for (const PaintTypeInfo& info : kPaintTypeTable) list->addItem(info.name, static_cast<int>(info.type));
    list->addItem("Bitmap Paint", static_cast<int>(PaintType::BitmapPaint));
    // Sorted before the selection is made, because findData gives a row and sorting moves the
    // rows. Bitmap Paint, added last, moves to its alphabetical place here.
    list->model()->sort(0);
    // A type that is not in the list gives -1, which leaves the list without a selection; Type()
    // then returns -1 as well.
    list->setCurrentIndex(list->findData(static_cast<int>(selected)));
    return list;
}

// Large enough for the longest description.
QPlainTextEdit* DescriptionBox() {
    constexpr int kColumns = 48;
    constexpr int kLines = 9;
    auto* box = new QPlainTextEdit;
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->viewport()->setBackgroundRole(QPalette::Window);
    // Ignored keeps the box's own size hint out of the layout, so its height comes from the
    // minimum below and the space left over.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    box->setMinimumSize(box->fontMetrics().averageCharWidth() * kColumns, box->fontMetrics().lineSpacing() * kLines);
    return box;
}

}  // namespace

CPaintSettingsDlg::CPaintSettingsDlg() : Dialog("Paint Settings") {
    const PaintRecord& paint = g_PaintState.currentPaint();
    name_ = new QLineEdit(NameForEditing(paint));
    name_->setMaxLength(kMaxNameLength);
    name_->selectAll();
    type_ = TypeList(paint.SpecialPaintNo);
    notes_ = new NotesEdit(paint.Notes);
    description_ = DescriptionBox();

    pages_ = new QStackedWidget;
    pages_->addWidget(options_ = new PaintOptions(paint));
    pages_->addWidget(bitmapOptions_ = new CBitmapPaintOptions(paint));

    SetBody(Column(
        {Row({{Form({{"Name:", name_}, {"Type:", type_}, {"Notes:", notes_}}), 1}, {description_, 1}}), {pages_, 1}}));
    name_->setFocus();

    // The list's first selection was made before this connection, so the call below is needed to
    // set up the opening page and description.
    connect(type_, &QComboBox::currentIndexChanged, this, &CPaintSettingsDlg::ShowPaintTypeControls);
    ShowPaintTypeControls();
}

PaintType CPaintSettingsDlg::Type() const {
    return static_cast<PaintType>(type_->currentIndex() < 0 ? -1 : type_->currentData().toInt());
}

void CPaintSettingsDlg::ShowPaintTypeControls() {
    description_->setPlainText(PaintTypeDescription(Type()));
    options_->ShowSpecialEffects(Type());
    if (Type() == PaintType::BitmapPaint) {
        pages_->setCurrentWidget(bitmapOptions_);
        bitmapOptionsShown_ = true;
        bitmapOptions_->LoadPreview();
    } else {
        pages_->setCurrentWidget(options_);
    }
}

void CPaintSettingsDlg::ApplyTo(PaintRecord& paint) const {
    paint.Name = name_->text();
    paint.Notes = notes_->Notes();
    // Must come before options_->ApplyTo, which reads the type from the record to decide which
    // special values to write.
    paint.SpecialPaintNo = Type();
    paint.BitmapPaint = Type() == PaintType::BitmapPaint;
    options_->ApplyTo(paint);
    if (bitmapOptionsShown_) bitmapOptions_->ApplyTo(paint);
}

void CPaintSettingsDlg::accept() {
    const PaintRecord& paint = g_PaintState.currentPaint();
    PaintRecord edited = paint;
    ApplyTo(edited);
    // A new paint, with what the editor holds without showing it.
    PaintRecord created{.WashHighlight = paint.WashHighlight,
                        .SpecialA = paint.SpecialA,
                        .SpecialB = paint.SpecialB,
                        .Wetness = paint.Wetness};
    // PaintOptions replaces the SpecialA or SpecialB carried over above only where the chosen type
    // has a slider for it.
    ApplyTo(created);
    if (StoreEditedEntry(g_PaintState.paints, std::move(edited), std::move(created))) Dialog::accept();
}
