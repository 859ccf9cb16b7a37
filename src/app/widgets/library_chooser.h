// The lists from which the current brush and the current paint are chosen. Record is BrushRecord or PaintRecord.
#pragma once

#include <functional>

#include <QComboBox>

#include "library/brush_record.h"
#include "library/paint_record.h"

class CVelmarisView;

// Makes the entry current, and announces it with the view's BrushChosen or PaintChosen.
template <class Record>
void ChooseEntry(CVelmarisView& view, int index);

// The entries of a table, sorted by name. Choosing one makes it current before anyone else hears `activated`.
template <class Record>
class LibraryList : public QComboBox {
public:
    // Lists only the entries that `filter` accepts, if there is one.
    explicit LibraryList(CVelmarisView& view, std::function<bool(const Record&)> filter = {});

    // Applies the table's current entry, and lists the table anew with that entry selected.
    void Refill();
    void ChooseRow(int row);

private:
    CVelmarisView& view_;
    std::function<bool(const Record&)> filter_;
};

// A whole table's list, under its caption and its Edit, Del and New buttons. The buttons end with the view's
// LibrariesChanged, on which the page refills.
template <class Record>
class LibraryChooser : public QWidget {
public:
    explicit LibraryChooser(CVelmarisView& view);

    void Refill() { list_->Refill(); }
    const QComboBox* List() const { return list_; }

private:
    LibraryList<Record>* list_;
};

using BrushChooser = LibraryChooser<BrushRecord>;
using PaintChooser = LibraryChooser<PaintRecord>;
