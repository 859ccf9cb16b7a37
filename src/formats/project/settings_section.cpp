/*
 * Moves the settings part of a project between the program's globals and an archive. The
 * `Transfer...` functions are templates run for both directions, so the order in which they name
 * the fields is the file format, and reading cannot drift from writing. WriteSettings copies the
 * globals into StoredPreferences and writes them, then the paint state and the two tables.
 * ReadSettings fills a separate ProjectSettings and leaves the globals alone; ApplySettings alone
 * changes them. The table counts travel ahead of the entries, so the tables can be sized before
 * their entries are read.
 */
#include "formats/project/settings_section.h"

#include <algorithm>
#include <type_traits>

namespace {

// Calls `visit(stored, variable)` for each preference, in the order of the file.
template <class Visit>
void ForEachPreference(StoredPreferences& stored, Visit visit) {
    // The order of these calls is the order in the file: moving, adding or removing one makes
    // existing projects unreadable.
    visit(stored.toolLock, g_ToolLock);
    visit(stored.dualLight, g_DualLight);
    visit(stored.forceTwoSided, g_ForceTwoSided);
    visit(stored.lockLight, g_LockLight);
    visit(stored.mapPathCount, g_MapPathCount);
    visit(stored.stillRenderLevel, g_StillRenderLevel);
    visit(stored.moveRenderLevel, g_MoveRenderLevel);
    visit(stored.fastDraw, g_FastDraw);
    visit(stored.ambientLevel, g_AmbientLevel);
    visit(stored.diffuseLevel, g_DiffuseLevel);
    visit(stored.bitmapViewCursorKind, g_BitmapViewCursorKind);
    visit(stored.autoUpdate, g_AutoUpdate);
    visit(stored.backgroundColour, g_BackgroundColour);
    visit(stored.iconCursors, g_IconCursors);
    visit(stored.overwriteOldBitmaps, g_OverwriteOldBitmaps);
    visit(stored.newBitmapPrefix, g_NewBitmapPrefix);
    // Every path slot is visited, whatever mapPathCount says, so the number of strings in the file
    // stays the same.
    for (int path = 0; path < kMaxMapPaths; ++path) visit(stored.mapPaths[path], g_MapPaths[path]);
}

// Works on the stored copies alone and ignores the globals that ForEachPreference passes along.
// The type of the stored field picks the encoding at compile time: text goes through String,
// everything else through Values at the width declared in StoredPreferences.
void TransferPreferences(auto& archive, StoredPreferences& preferences) {
    ForEachPreference(preferences, [&]<class Stored>(Stored& stored, const auto&) {
        if constexpr (std::is_same_v<Stored, QString>) {
            archive.String(stored);
        } else {
            archive.Values(stored);
        }
    });
}

// The fields of the paint state that are not stored as they are held.
struct TableHeads {
    // On reading, the counts wait here until StartTable has checked them.
    std::int32_t brushCount = 0;
    std::int32_t paintCount = 0;
    QString brushLibraryPath;
    QString paintLibraryPath;
};

// When writing, `state` is const and `tables` is filled beforehand; when reading, both are filled
// from the file. The counts sit between the reserved words and the current tool, far ahead of the
// entries that they count.
void TransferPaintState(auto& archive, auto& state, TableHeads& tables) {
    archive.Values(state.reserved0, state.foreground, state.background, state.bumpValue, state.selfIllumValue,
                   state.opacityValue, state.shininessValue);
    for (auto& word : state.reserved1) archive.Values(word);
    archive.Values(tables.brushCount, tables.paintCount, state.currentTool, state.bitmapPaintScale);
    for (auto& colour : state.customColours) archive.Values(colour);
    archive.String(tables.brushLibraryPath);
    archive.String(tables.paintLibraryPath);
}

void TransferBrush(auto& archive, auto& brush) {
    archive.Values(brush.Bump, brush.NumberOfDabs, brush.DabSpacing, brush.XSpacing, brush.YSpacing, brush.AutoRepeat,
                   brush.TimeToFade, brush.Rotation, brush.X_Size, brush.Y_Size, brush.Feathering, brush.Brush_Type,
                   brush.Brush_Shape);
    archive.String(brush.Name);
    archive.String(brush.Notes);
    archive.Block(brush.BrushHead);
}

// Each of a paint's byte flags is stored in a group of four bytes, filled up with the flags that follow it.
constexpr std::array kImageFlags = {&PaintRecord::UseColourBitMap,    &PaintRecord::UseBumpBitMap,
                                    &PaintRecord::UseSelfIllumBitMap, &PaintRecord::UseOpacityBitMap,
                                    &PaintRecord::UseShininessBitMap, &PaintRecord::UseAlphaBitMap,
                                    &PaintRecord::AlphaFromTopLeft};
// Seven flags and ImagesLoaded make 8 groups, or 32 bytes in the file.
constexpr std::size_t kFlagGroupCount = kImageFlags.size() + 1;  // the last is ImagesLoaded
constexpr std::size_t kFlagGroupSize = 4;

void TransferImageFlags(ArchiveWriter& out, const PaintRecord& paint) {
    // The four spare zero bytes let the last group, which starts at index 7, take bytes 7 to 10
    // without leaving the array of 12.
    std::array<std::uint8_t, kFlagGroupCount + kFlagGroupSize> flags{};
    std::ranges::transform(kImageFlags, flags.begin(), [&](auto flag) { return paint.*flag; });
    flags[kImageFlags.size()] = paint.ImagesLoaded;
    // The groups overlap in memory: group 0 takes flags 0 to 3, group 1 takes flags 1 to 4. Only
    // the first byte of a group matters to the reader.
    for (std::size_t group = 0; group < kFlagGroupCount; ++group) out.Block({&flags[group], kFlagGroupSize});
}

void TransferImageFlags(ArchiveReader& in, PaintRecord& paint) {
    // Takes the first byte of the group; the other three are passed over with the block.
    for (const auto flag : kImageFlags) paint.*flag = in.ReadBlock(kFlagGroupSize).Read<std::uint8_t>();
    in.Skip(kFlagGroupSize);  // no images come with a project
}

// There is no room for SpecialA and SpecialB, so a paint that is read keeps their defaults.
void TransferPaint(auto& archive, auto& paint) {
    archive.Values(paint.WashHighlight, paint.AOELevel, paint.ColourMap, paint.SelfIlluminationMap, paint.BumpMap,
                   paint.ShininessMap, paint.OpacityMap, paint.SpecialPaintNo, paint.BitmapPaint, paint.Reserved,
                   paint.Wetness, paint.Dirtiness, paint.XTiling, paint.YTiling, paint.TileSequence);
    // The type of the archive picks the overload, as the flags are laid out differently in memory
    // and in the file.
    TransferImageFlags(archive, paint);
    for (auto* text : {&paint.Name, &paint.Notes, &paint.ColourPath, &paint.BumpPath, &paint.SelfIllumPath,
                       &paint.ShininessPath, &paint.OpacityPath, &paint.AlphaPath}) {
        archive.String(*text);
    }
}

// The entries carry no count of their own. A reader needs both tables at their final size before
// this call, and all brushes come before the first paint.
void TransferTables(auto& archive, auto& state) {
    for (auto& brush : state.brushes.entries) TransferBrush(archive, brush);
    for (auto& paint : state.paints.entries) TransferPaint(archive, paint);
}

// Replaces the table with `count` default records for TransferTables to fill. The count is checked
// before it is used as a size, and zero is refused too. On a refusal the table keeps the entries
// that it had.
template <class Record>
void StartTable(ArchiveReader& in, LibraryTable<Record>& table, std::int32_t count) {
    if (count < 1 || count > kMaxLibraryEntries) return in.Fail();
    table = {.entries = std::vector<Record>(count)};
}

}  // namespace

void WriteSettings(ArchiveWriter& out) {
    StoredPreferences preferences{};
    ForEachPreference(preferences,
                      []<class Stored>(Stored& stored, const auto& value) { stored = static_cast<Stored>(value); });
    // Overwrites the count copied from the global with the number of paths really in use.
    preferences.mapPathCount = static_cast<std::int32_t>(MapPathsInUse().size());
    TransferPreferences(out, preferences);

    const PaintState& state = g_PaintState;
    TableHeads tables{state.brushCount(), state.paintCount(), state.brushLibraryPath, state.paintLibraryPath};
    TransferPaintState(out, state, tables);
    TransferTables(out, state);
}

ProjectSettings ReadSettings(ArchiveReader& in) {
    // Starts from a copy of the present paint state, so a field that the file lacks keeps its
    // present value.
    ProjectSettings settings{.paintState = g_PaintState};
    TransferPreferences(in, settings.preferences);
    // Reading goes on after a failure, so the caller must ask the reader whether it failed before
    // using the result.
    if (settings.preferences.mapPathCount < 0 || settings.preferences.mapPathCount > kMaxMapPaths) in.Fail();

    // The library paths are those of the machine that saved the project, and are dropped.
    TableHeads tables;
    PaintState& state = settings.paintState;
    TransferPaintState(in, state, tables);
    StartTable(in, state.brushes, tables.brushCount);
    StartTable(in, state.paints, tables.paintCount);
    TransferTables(in, state);
    // Not stored in the file, and set to all maps here instead of being kept from the present
    // state.
    state.eraserMaps = kAllMaps;
    return settings;
}

// Checks nothing: the counts must have passed through ReadSettings. The paint state is replaced as
// a whole, both tables included.
void ApplySettings(ProjectSettings settings) {
    ForEachPreference(settings.preferences, [](const auto& stored, auto& variable) { variable = stored; });
    g_PaintState = std::move(settings.paintState);
}
