/*
 * Switches the current brush or paint and renews what is derived from it: the mask of a brush, or
 * the loaded images of a bitmap paint. Choosing and deleting both end in SelectEntry, so the
 * derived state follows the entry in either case. The automatic dab spacing depends on brush and
 * paint together, so it is worked out again whichever of them changes.
 */
#include "paint/library_selection.h"

#include <type_traits>

#include "library/bitmap_paint.h"
#include "paint/brush_mask.h"
#include "platform/prompts.h"

namespace {

template <class Record>
constexpr bool kIsPaint = std::is_same_v<Record, PaintRecord>;

void Prepare(const BrushRecord& brush) {
    BuildBrushMask(brush);
}

void Prepare(PaintRecord& paint) {
    if (!paint.BitmapPaint) return;
    const WaitCursor wait;
    LoadBitmapPaintImages();
    paint.SpecialPaintNo = PaintType::BitmapPaint;
}

}  // namespace

template <class Record>
LibraryTable<Record>& CurrentLibrary() {
    // The two tables differ in type, so the branch must be settled at compile time; with a plain
    // if, one of the returns would not compile.
    if constexpr (kIsPaint<Record>) {
        return g_PaintState.paints;
    } else {
        return g_PaintState.brushes;
    }
}

template <class Record>
void SelectEntry(int index) {
    if (kIsPaint<Record>) FreeBitmapPaintImages();
    LibraryTable<Record>& table = CurrentLibrary<Record>();
    table.current = index;
    Prepare(table.Current());
    UpdateAutoSpacing();
}

template <class Record>
bool NewEntry() {
    LibraryTable<Record>& table = CurrentLibrary<Record>();
    // A full table takes no entry, so the current paint stays and must keep its images.
    if (kIsPaint<Record> && !table.IsFull()) FreeBitmapPaintImages();
    return AppendEntry(table, Record{.Name = kPlaceholderName, .isPlaceholder = true});
}

template <class Record>
bool DeleteCurrentEntry() {
    LibraryTable<Record>& table = CurrentLibrary<Record>();
    const QString word = kLibraryWords<Record>.singular;
    if (table.current == 0) {
        TellUser(QString("%1 0, the default %2, cannot be deleted.").arg(word, word.toLower()));
        return false;
    }
    if (!AskUser(QString("Do you really want to delete the current %1?").arg(word.toLower()))) return false;
    table.Remove(table.current);
    // Entry 0 is never deleted, so this index is valid whatever was removed.
    SelectEntry<Record>(0);
    return true;
}

void UpdateAutoSpacing() {
    if (g_PaintState.currentPaint().BitmapPaint && g_PaintState.currentBrush().DabSpacing == DabSpacingMode::Auto) {
        SetSpacingFromBitmapPaint();
    }
}

template LibraryTable<BrushRecord>& CurrentLibrary();
template LibraryTable<PaintRecord>& CurrentLibrary();
template void SelectEntry<BrushRecord>(int);
template void SelectEntry<PaintRecord>(int);
template bool NewEntry<BrushRecord>();
template bool NewEntry<PaintRecord>();
template bool DeleteCurrentEntry<BrushRecord>();
template bool DeleteCurrentEntry<PaintRecord>();
