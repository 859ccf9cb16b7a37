// Choosing, adding and deleting brushes and paints, with the brush mask, the bitmap-paint images and the automatic dab
// spacing kept in step. The templates serve BrushRecord and PaintRecord.
#pragma once

#include "library/paint_state.h"

template <class Record>
LibraryTable<Record>& CurrentLibrary();

// Makes the entry current and prepares all that the tools need of it, also when it is current already.
template <class Record>
void SelectEntry(int index);

// Appends a placeholder for an editor to fill in, and makes it current. False, with a message, when the table is full.
template <class Record>
bool NewEntry();

// Asks, then deletes the current entry and selects entry 0, which itself cannot be deleted. True if it did.
template <class Record>
bool DeleteCurrentEntry();

// Lays the dabs of a brush with automatic spacing edge to edge, if the current paint is a bitmap paint.
void UpdateAutoSpacing();
