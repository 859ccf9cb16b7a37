// The table of brushes or of paints. Entry 0 is built in: it is never deleted and never written to a library file.
#pragma once

#include <vector>

#include "library/brush_record.h"
#include "library/paint_record.h"

inline constexpr int kMaxLibraryEntries = 100;

// The name that an entry has from New until its editor names it.
inline constexpr char kPlaceholderName[] = "stababanda";

template <class Record>
struct LibraryTable {
    std::vector<Record> entries = std::vector<Record>(1);
    int current = 0;  // the entry that the tools use

    int Count() const { return static_cast<int>(entries.size()); }
    bool IsFull() const { return Count() >= kMaxLibraryEntries; }
    Record& Current() { return entries[current]; }
    const Record& Current() const { return entries[current]; }
    Record& operator[](int index) { return entries[index]; }
    const Record& operator[](int index) const { return entries[index]; }

    // Deletes an entry other than 0, and makes entry 0 current.
    void Remove(int index) {
        entries.erase(entries.begin() + index);
        current = 0;
    }
};

// The words in which messages and files differ between the two tables.
struct LibraryWords {
    const char* singular;
    const char* plural;
};

template <class Record>
inline constexpr LibraryWords kLibraryWords = {"Brush", "Brushes"};
template <>
inline constexpr LibraryWords kLibraryWords<PaintRecord> = {"Paint", "Paints"};

// Adds `record` at the end and makes it current; false, with a message, when the table is full.
template <class Record>
bool AppendEntry(LibraryTable<Record>& table, Record record);
