// The list of brushes or of paints, sorted by name, under its Edit, Del and New buttons. Choosing an entry makes it the
// current one.
#pragma once

#include <QWidget>

#include "library/brush_record.h"
#include "library/paint_record.h"

class CVelmarisView;
class QComboBox;

// Record is BrushRecord or PaintRecord.
template <class Record>
class LibraryChooser : public QWidget {
public:
    explicit LibraryChooser(CVelmarisView& view);

    // Lists the table anew and applies its current entry. For the page's Refill.
    void Refill();
};

using BrushChooser = LibraryChooser<BrushRecord>;
using PaintChooser = LibraryChooser<PaintRecord>;
