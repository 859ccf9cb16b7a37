// Brush and paint library files: profiles with a count, and one numbered section for each entry. The templates serve
// BrushRecord and PaintRecord.
#pragma once

#include <vector>

#include <QString>

#include "library/library_table.h"

// Appends the file's entries until the table is full. False, with nothing changed, when the file gives no count or one
// that is not a number.
template <class Record>
[[nodiscard]] bool ReadLibrary(LibraryTable<Record>& table, const QString& path);

// Writes every entry but entry 0, and leaves whatever else the file holds. A table of entry 0 alone is written with a
// count of 0. False, with the file as it was, when the file cannot be written.
template <class Record>
[[nodiscard]] bool WriteLibrary(const LibraryTable<Record>& table, const QString& path);

// More than anyone chooses from. A larger count is a damaged file, whose list would take all the memory there is.
inline constexpr int kMaxListedEntries = 10'000;

// The entries from 1 to the file's count, read as ReadLibrary reads them: an entry that has no section has the values
// of absent keys, and its section's name. At most kMaxListedEntries. Empty when the count is absent or not above 0.
template <class Record>
std::vector<Record> ListLibraryFile(const QString& path);

// Appends entries in their order, and stops one short of a full table. The current entry stays current.
template <class Record>
void MergeLibraryEntries(LibraryTable<Record>& table, const std::vector<Record>& entries);

// Tells the user that a library or the preferences could not be written.
void ReportWriteProblem(const QString& path);
