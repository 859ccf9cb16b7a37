/*
 * Turns library tables into profile files and back. VisitKeys names a record's keys once, and both
 * KeyReader and KeyWriter go through it, so reading and writing cannot drift apart in names or
 * order. ReadCount and ReadEntry serve both ReadLibrary, which appends to a table, and
 * ListLibraryFile, which returns a separate list for choosing. Numbers in the file equal table
 * indexes from 1 up only when ReadLibrary starts with a table that holds just entry 0, so the
 * caller must put that entry there first.
 */
#include "library/library_files.h"

#include <algorithm>
#include <concepts>
#include <type_traits>

#include <QRegularExpression>

#include "library/profile_keys.h"
#include "platform/prompts.h"
#include "platform/text.h"

namespace {

constexpr char kGeneralSection[] = "General";

// Lets one VisitKeys take a const record when writing and a changeable one when reading.
template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

// The keys of a record in the order of the file, each number with what it reads as when its key is absent.
template <class Visitor>
void VisitKeys(const Visitor& key, MaybeConst<BrushRecord> auto& brush) {
    // No fallback is passed for texts and the brush head.
    key("Name", brush.Name);
    key("Notes", brush.Notes);
    key("BrushHead", brush.BrushHead);
    key("Bump", brush.Bump, 0);
    key("NumberOfDabs", brush.NumberOfDabs, 0);
    key("DabSpacing", brush.DabSpacing, 0);
    // The spelling is part of the file format: a space here, an underscore in X_Size. A changed
    // key would no longer find the values in existing libraries.
    key("X Spacing", brush.XSpacing, 0);
    key("Y Spacing", brush.YSpacing, 0);
    key("AutoRepeat", brush.AutoRepeat, 0);
    key("TimeToFade", brush.TimeToFade, 0);
    key("Rotation", brush.Rotation, 0);
    // The fallback is not the value of a new brush: an absent size reads as 10, while a new brush
    // starts at 20.
    key("X_Size", brush.X_Size, 10);
    key("Y_Size", brush.Y_Size, 10);
    key("Feathering", brush.Feathering, 4);
    // An absent type reads as Bitmap and an absent shape as Rectangle, again unlike a new brush.
    key("Brush_Type", brush.Brush_Type, 1);
    key("Brush_Shape", brush.Brush_Shape, 1);
}

template <class Visitor>
void VisitKeys(const Visitor& key, MaybeConst<PaintRecord> auto& paint) {
    key("Name", paint.Name);
    key("Notes", paint.Notes);
    key("AOE Level", paint.AOELevel, 0);
    key("Wash / Highlight", paint.WashHighlight, 0);
    // A paint whose section has no map keys still paints the colour map.
    key("Colour Map", paint.ColourMap, 1);
    key("Self Illumination Map", paint.SelfIlluminationMap, 0);
    key("Bump Map", paint.BumpMap, 0);
    key("Shininess Map", paint.ShininessMap, 0);
    key("Opacity Map", paint.OpacityMap, 0);
    key("Special Paint No.", paint.SpecialPaintNo, 0);
    key("Bitmap Paint", paint.BitmapPaint, 0);
    key("Wetness", paint.Wetness, 0);
    key("Dirtiness", paint.Dirtiness, 0);
    // The colon and the space after it belong to the key.
    key("Special A: ", paint.SpecialA, 0);
    key("Special B: ", paint.SpecialB, 0);

    // The rest is read for every paint, but written only for a bitmap paint.
    if (std::is_same_v<Visitor, KeyWriter> && !paint.BitmapPaint) return;
    // Absent tilings read as 1, since SetSpacingFromBitmapPaint divides by them.
    key("X Tiling", paint.XTiling, 1);
    key("Y Tiling", paint.YTiling, 1);
    key("Tile Sequence", paint.TileSequence, 0);
    key("Use Colour BitMap", paint.UseColourBitMap, 0);
    key("Use Bump BitMap", paint.UseBumpBitMap, 0);
    key("Use Self Illum BitMap", paint.UseSelfIllumBitMap, 0);
    key("Use Opacity BitMap", paint.UseOpacityBitMap, 0);
    key("Use Shininess BitMap", paint.UseShininessBitMap, 0);
    key("Use Alpha BitMap", paint.UseAlphaBitMap, 0);
    // Absent reads as on, although a new paint starts with it off.
    key("Alpha From Top Left", paint.AlphaFromTopLeft, 1);
    key("Colour Path", paint.ColourPath);
    key("Bump Path", paint.BumpPath);
    key("Self Illum Path", paint.SelfIllumPath);
    key("Shininess Path", paint.ShininessPath);
    key("Opacity Path", paint.OpacityPath);
    key("Alpha Path", paint.AlphaPath);
}

template <class Record>
QString CountKey() {
    // Gives BrushCount or PaintCount.
    return QString("%1Count").arg(kLibraryWords<Record>.singular);
}

template <class Record>
QString SectionName(int number) {
    // Gives Brush_1 for the first brush after the built-in one.
    return QString("%1_%2").arg(kLibraryWords<Record>.singular).arg(number);
}

// Negative when the file gives none, or gives something other than a whole number: such a file is not read, so that
// the count that the exit save writes cannot hide the entries that the file holds.
template <class Record>
int ReadCount(const Profile& file) {
    // The anchors demand that the whole text is a number: "+5" passes, "12 brushes" and an absent
    // count do not. A count of "-3" passes but is negative too, so it is refused in the same way.
    static const QRegularExpression number(R"(\A[-+]?[0-9]+\z)");
    const QString count = file.ReadString(kGeneralSection, CountKey<Record>());
    return number.match(count).hasMatch() ? ParseInteger(count) : -1;
}

template <class Record>
Record ReadEntry(const Profile& file, int number) {
    const QString section = SectionName<Record>(number);
    // The name is set before the keys are visited, so an entry without one is called after its
    // section, such as Paint_7.
    Record record{.Name = section};
    VisitKeys(KeyReader{file, section}, record);
    return record;
}

}  // namespace

template <class Record>
bool ReadLibrary(LibraryTable<Record>& table, const QString& path) {
    const Profile file = ReadProfile(path);
    const int count = ReadCount<Record>(file);
    // A negative count skips the loop, which leaves the table as it was. With entry 0 in place, a
    // count of 150 brings in entries 1 to 99 and the rest are dropped, yet the result is true.
    for (int number = 1; number <= count && !table.IsFull(); ++number) {
        table.entries.push_back(ReadEntry<Record>(file, number));
    }
    return count >= 0;
}

template <class Record>
bool WriteLibrary(const LibraryTable<Record>& table, const QString& path) {
    return UpdateProfile(path, [&](Profile& file) {
        // Entry 0 is not counted: a table of 4 gives a count of 3 and sections 1 to 3. Sections
        // above the count may remain from a longer library, but readers stop at the count.
        file.WriteInt(kGeneralSection, CountKey<Record>(), table.Count() - 1);
        for (int number = 1; number < table.Count(); ++number) {
            VisitKeys(KeyWriter{file, SectionName<Record>(number)}, table[number]);
        }
    });
}

template <class Record>
std::vector<Record> ListLibraryFile(const QString& path) {
    const Profile file = ReadProfile(path);
    const int count = std::min(ReadCount<Record>(file), kMaxListedEntries);
    std::vector<Record> entries;
    // A count of -1 has to become 0 here, because reserve takes an unsigned size and would throw.
    entries.reserve(std::max(count, 0));
    for (int number = 1; number <= count; ++number) entries.push_back(ReadEntry<Record>(file, number));
    return entries;
}

template <class Record>
void MergeLibraryEntries(LibraryTable<Record>& table, const std::vector<Record>& entries) {
    for (const Record& entry : entries) {
        // A table of 98 takes one more entry and the others are skipped silently. Appending can
        // move the entries in memory, so a reference from Current() must not be kept across this
        // call.
        if (table.Count() < kMaxLibraryEntries - 1) table.entries.push_back(entry);
    }
}

template bool ReadLibrary(LibraryTable<BrushRecord>&, const QString&);
template bool ReadLibrary(LibraryTable<PaintRecord>&, const QString&);
template bool WriteLibrary(const LibraryTable<BrushRecord>&, const QString&);
template bool WriteLibrary(const LibraryTable<PaintRecord>&, const QString&);
template std::vector<BrushRecord> ListLibraryFile(const QString&);
template std::vector<PaintRecord> ListLibraryFile(const QString&);
template void MergeLibraryEntries(LibraryTable<BrushRecord>&, const std::vector<BrushRecord>&);
template void MergeLibraryEntries(LibraryTable<PaintRecord>&, const std::vector<PaintRecord>&);

// WriteLibrary itself says nothing on failure, so its callers use this to tell the user.
void ReportWriteProblem(const QString& path) {
    TellUser("Problem writing " + path);
}
