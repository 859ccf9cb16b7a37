/*
 * Appends to either table and selects the new entry, or refuses with a message; the limit includes
 * entry 0.
 */
#include "library/library_table.h"

#include <utility>

#include "platform/prompts.h"

template <class Record>
bool AppendEntry(LibraryTable<Record>& table, Record record) {
    if (table.IsFull()) {
        TellUser(QString("A maximum of 100 %1 are allowed, to add a new %2, delete an existing one first.")
                     .arg(kLibraryWords<Record>.plural, kLibraryWords<Record>.singular));
        return false;
    }
    table.entries.push_back(std::move(record));
    // An index stays right when push_back moves the entries; references to them do not.
    table.current = table.Count() - 1;
    return true;
}

template bool AppendEntry(LibraryTable<BrushRecord>&, BrushRecord);
template bool AppendEntry(LibraryTable<PaintRecord>&, PaintRecord);
