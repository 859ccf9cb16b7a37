// What OK and Cancel of the brush and paint editors do to the tables, and the loading of a whole table. An editor works
// on a copy of the current entry, so nothing changes before one of these runs.
#pragma once

#include <QString>

#include "library/library_table.h"

// "New Brush" or "New Paint" for what New has just made.
template <class Record>
QString NameForEditing(const Record& entry);

// OK. `edited` is the current entry with the editor's values, `created` a new entry with them. When `edited` differs
// from the current entry, asks whether it is to replace that entry or, under another name, whether `created` is to join
// the table; what New has just made is filled in without a question. False, with the table as it was, when the user
// declines or the table is full. A paint's images must have been freed.
template <class Record>
bool StoreEditedEntry(LibraryTable<Record>& table, Record edited, Record created);

// Cancel. Removes the current entry if New has just made it.
template <class Record>
void CancelEditing(LibraryTable<Record>& table);

// Replaces one of the tables of g_PaintState by a file's entries. Both built-in entries are rebuilt and become current,
// and the ResettableSettings return to their defaults. A file that cannot be read is reported and leaves only entry 0;
// g_SkipSaveOnExit then keeps that table from overwriting the user's library. Once the table holds what its library of
// start-up holds, the exit save may write over that file without keeping it.
template <class Record>
void LoadLibraryFile(LibraryTable<Record>& table, const QString& path);
