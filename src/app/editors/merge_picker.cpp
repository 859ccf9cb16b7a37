/*
 * Shows library entries in a table of picture, name and notes, and returns copies of those the
 * user selects. The constructor sorts the entries by name and fills rows_ and the table in step,
 * so that a row number means the same entry in both. Selected depends on that match when it turns
 * selected rows back into records. The code is shared by brushes and paints, which differ only in
 * the heading, size and source of their pictures.
 */
#include "app/editors/merge_picker.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>

#include "app/widgets/layouts.h"
#include "app/widgets/library_icons.h"
#include "app/widgets/name_order.h"

namespace {

// The last enumerator is the number of columns, so a new column has to go before it.
enum ListColumn { kPictureColumn, kNameColumn, kNotesColumn, kColumnCount };

constexpr QSize kHeadSize(kBrushHeadSide, kBrushHeadSide);
constexpr QSize kDialogSize(620, 440);
constexpr int kNameWidth = 160;
constexpr int kRowPadding = 5;

struct PictureColumn {
    const char* title;
    QSize size;
};

// The general form serves brushes; paints have the specialization below.
template <class Record>
constexpr PictureColumn kPictures = {"Brush Head", kHeadSize};
template <>
constexpr PictureColumn kPictures<PaintRecord> = {"Paint type", kPaintIconSize};

// The constructor calls PictureOf for either record type, and overloading picks the matching icon.
QIcon PictureOf(const BrushRecord& brush) {
    return LibraryIcon(brush, kHeadSize);
}

QIcon PictureOf(const PaintRecord& paint) {
    return LibraryIcon(paint);
}

QTableWidget* EmptyList(int rows, const PictureColumn& pictures) {
    auto* list = new QTableWidget(rows, kColumnCount);
    list->setHorizontalHeaderLabels({pictures.title, "Name", "Notes"});
    list->setIconSize(pictures.size);
    list->setShowGrid(false);
    list->setAlternatingRowColors(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab then leaves the table for the buttons instead of stepping through the cells.
    list->setTabKeyNavigation(false);

    QHeaderView* titles = list->horizontalHeader();
    titles->setDefaultAlignment(Qt::AlignLeft);
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setSectionResizeMode(kPictureColumn, QHeaderView::ResizeToContents);
    titles->resizeSection(kNameColumn, kNameWidth);
    titles->setStretchLastSection(true);

    // A row grows to show all of its notes.
    list->verticalHeader()->hide();
    // Short notes, or none, would otherwise let a row shrink below the height of its picture.
    list->verticalHeader()->setMinimumSectionSize(pictures.size.height() + kRowPadding);
    // A new column width wraps the notes differently, so the row heights must follow. The queued
    // call waits for the event loop, and so measures the rows after the resizing in progress is
    // done.
    QObject::connect(titles, &QHeaderView::sectionResized, list, &QTableWidget::resizeRowsToContents,
                     Qt::QueuedConnection);
    return list;
}

}  // namespace

template <class Record>
MergePicker<Record>::MergePicker(const QString& title, const std::vector<Record>& entries)
    : Dialog(title), list_(EmptyList(static_cast<int>(entries.size()), kPictures<Record>)) {
    // If IndicesByName yields 1, 0, then entries[1] goes into row 0 of both rows_ and the table.
    for (int row = 0; const int index : IndicesByName(entries, &Record::Name)) {
        // The entry is copied, so the dialog does not need the caller's vector later. The
        // reference holds only until the next emplace_back, which may move the records.
        const Record& entry = rows_.emplace_back(entries[index]);
        list_->setItem(row, kPictureColumn, new QTableWidgetItem(PictureOf(entry), {}));
        list_->setItem(row, kNameColumn, new QTableWidgetItem(entry.Name));
        // The row number advances here, after its last use, to stay in step with rows_.
        list_->setItem(row++, kNotesColumn, new QTableWidgetItem(entry.Notes));
    }

    QDialogButtonBox* buttons = SetBody(Column({list_}));
    QPushButton* merge = buttons->button(QDialogButtonBox::Ok);
    merge->setText("&Merge");
    SetPrompt(*merge, "Adds the selected entries to your own");
    merge->setFocus();
    // A button with the reset role does not close the dialog, unlike those that accept or reject.
    buttons->addButton(Button("&Select All", "Selects every entry of the file",
                              [this] {
                                  list_->selectAll();
                                  list_->setFocus();
                              }),
                       QDialogButtonBox::ResetRole);
    resize(kDialogSize);
}

template <class Record>
std::vector<Record> MergePicker<Record>::Selected() const {
    std::vector<Record> selected;
    // Goes by row and not by the order of selection, so clicking row 5 and then row 2 still
    // returns row 2 first. Nothing selected gives an empty vector.
    for (int row = 0; row < list_->rowCount(); ++row) {
        if (list_->selectionModel()->isRowSelected(row)) selected.push_back(rows_[row]);
    }
    return selected;
}

// The members are defined in this source file, so each record type used elsewhere has to be
// instantiated here, or the program will not link.
template class MergePicker<BrushRecord>;
template class MergePicker<PaintRecord>;
