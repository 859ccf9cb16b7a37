// Lists the entries of a library file by name, for the user to choose those that are to join the table.
#pragma once

#include <vector>

#include "app/dialogs/dialog.h"
#include "library/brush_record.h"
#include "library/paint_record.h"

class QTableWidget;

template <class Record>
class MergePicker : public Dialog {
public:
    MergePicker(const QString& title, const std::vector<Record>& entries);

    // In the order of the list.
    std::vector<Record> Selected() const;

private:
    std::vector<Record> rows_;
    QTableWidget* list_;
};

using CMergeBrushesDlg = MergePicker<BrushRecord>;
using CMergePaintsDlg = MergePicker<PaintRecord>;
