/*
 * Carries an editor's result into a library table, or refills a table from a file.
 * StoreEditedEntry first looks for a change, then asks the user, and only then appends the new
 * entry or overwrites the current one. LoadLibraryFile puts the built-in entries in place before
 * it reads, so a failed read still leaves a current entry to paint with.
 */
#include "library/library_editing.h"

#include <optional>
#include <utility>

#include "library/library_files.h"
#include "library/paint_state.h"
#include "library/preferences_file.h"
#include "platform/prompts.h"
#include "scene/preferences.h"

namespace {

// The name as far as it tells one entry from another.
QString SignificantName(const BrushRecord& brush) {
    return brush.Name;
}

// Spaces around a paint's name do not count, so "Rust " replaces "Rust"; brush names must match
// exactly.
QString SignificantName(const PaintRecord& paint) {
    return paint.Name.trimmed();
}

}  // namespace

template <class Record>
QString NameForEditing(const Record& entry) {
    return entry.isPlaceholder ? QString("New ") + kLibraryWords<Record>.singular : entry.Name;
}

template <class Record>
bool StoreEditedEntry(LibraryTable<Record>& table, Record edited, Record created) {
    // This must precede the comparison, which includes the flag: a placeholder accepted without
    // changes still differs from the current entry and so gets stored.
    edited.isPlaceholder = false;
    if (edited == table.Current()) return true;

    if (!table.Current().isPlaceholder) {
        const QString name = SignificantName(edited);
        const QString kind = kLibraryWords<Record>.singular;
        if (name == SignificantName(table.Current())) {
            if (!AskUser("Replace existing " + name + "?")) return false;
        } else if (AskUser(QString("Create a new %1 called %2? If you select 'No' the %3 you edited will be replaced.")
                               .arg(kind, name, kind.toLower()))) {
            return AppendEntry(table, std::move(created));
        }
    }
    // Reached for a placeholder, after a confirmed replacement, and after 'No' to creating a new
    // entry.
    table.Current() = std::move(edited);
    return true;
}

template <class Record>
void CancelEditing(LibraryTable<Record>& table) {
    if (table.Current().isPlaceholder) table.Remove(table.current);
}

template <class Record>
void LoadLibraryFile(LibraryTable<Record>& table, const QString& path) {
    table = {};
    // Needs entry 0 in both tables, which the fresh table has. The other table's entry 0 keeps its
    // notes, while the reloaded one has lost them.
    InitDefaultLibraryEntries(g_PaintState.brushes[0], g_PaintState.paints[0]);
    g_PaintState.brushes.current = 0;
    g_PaintState.paints.current = 0;
    // Taken before the read, so the stamp cannot stand for a version written after reading began.
    const std::optional<FileStamp> stamp = StampOf(path);
    if (ReadLibrary(table, path)) return NoteLibraryFileRead<Record>(path, stamp);
    TellUser("Problem reading " + path);
    g_SkipSaveOnExit = true;
}

// The bodies are only in this file, so each record type must be instantiated here for other files
// to link.
template QString NameForEditing(const BrushRecord&);
template QString NameForEditing(const PaintRecord&);
template bool StoreEditedEntry(LibraryTable<BrushRecord>&, BrushRecord, BrushRecord);
template bool StoreEditedEntry(LibraryTable<PaintRecord>&, PaintRecord, PaintRecord);
template void CancelEditing(LibraryTable<BrushRecord>&);
template void CancelEditing(LibraryTable<PaintRecord>&);
template void LoadLibraryFile(LibraryTable<BrushRecord>&, const QString&);
template void LoadLibraryFile(LibraryTable<PaintRecord>&, const QString&);
