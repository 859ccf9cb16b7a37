/*
 * Moves brushes and paints between tables and INI text in real files. ReadLibrary fills a table
 * behind its built-in entry 0, which the file and its count leave out, and WriteLibrary updates a
 * file in place. ListLibraryFile reads the same entries into a plain vector, which
 * MergeLibraryEntries can then append to a table. The tests fix how counts, absent keys, limits
 * and foreign content are treated on these paths.
 */
#include "library/library_files.h"

#include "library/paint_state.h"
#include "platform/files.h"
#include "support/program_test.h"

namespace {

using LibraryFiles = ProgramTest;
using testing::ElementsAre;
using testing::Field;

// Reads `text`, expects it to hold `expected` alone, and expects the same text back from the writer.
template <class Record>
void ExpectBothWays(QByteArray text, const Record& expected) {
    // The writer ends the lines of a new file with CR LF, and the texts are compared byte for
    // byte.
    text.replace("\n", "\r\n");
    LibraryTable<Record> table;
    ASSERT_TRUE(ReplaceFile("in.dat", text) && ReadLibrary(table, "in.dat") && WriteLibrary(table, "out.dat"));
    // Record() is entry 0, which the table has from the start; a count of 1 therefore gives two
    // entries.
    EXPECT_THAT(table.entries, ElementsAre(Record(), expected));
    EXPECT_EQ(ReadWholeFile("out.dat")->toStdString(), text.toStdString());
}

TEST_F(LibraryFiles, EachBrushKeyHasItsField) {
    // The values differ from one another, so two swapped keys would show. BrushHead has two hex
    // digits a byte: 01, then 960 zero bytes, which makes 31 x 31 = 961, and one closing pair that
    // is not part of the head.
    ExpectBothWays(
        "[General]\nBrushCount=1\n[Brush_1]\nName=Fan\nNotes=Wide\nBrushHead=01" + QByteArray(1920, '0') +
            "01\nBump=200\nNumberOfDabs=-2\nDabSpacing=3\nX Spacing=4\nY Spacing=5\nAutoRepeat=6\nTimeToFade=7\n"
            "Rotation=8\nX_Size=9\nY_Size=11\nFeathering=12\nBrush_Type=13\nBrush_Shape=14\n",
        BrushRecord{
            "Fan", "Wide", {1}, 200, -2, DabSpacingMode{3}, 4, 5, 6, 7, 8, 9, 11, 12, BrushType{13}, BrushShape{14}});
}

TEST_F(LibraryFiles, EachPaintKeyHasItsField) {
    // The record is filled by position, and its order is not that of the file: the wash mode comes
    // before the AOE level. The 0 after 10 belongs to a field that has no key. The paint must be a
    // BitmapPaint here, since other types do not get the tiling keys written.
    ExpectBothWays(
        "[General]\nPaintCount=1\n[Paint_1]\nName=Moss\nNotes=Soft\nAOE Level=3\nWash / Highlight=2\nColour Map=4\n"
        "Self Illumination Map=5\nBump Map=6\nShininess Map=7\nOpacity Map=8\nSpecial Paint No.=5000\n"
        "Bitmap Paint=13\nWetness=11\nDirtiness=12\nSpecial A: =9\nSpecial B: =10\nX Tiling=14\nY Tiling=15\n"
        "Tile Sequence=16\nUse Colour BitMap=17\nUse Bump BitMap=18\nUse Self Illum BitMap=19\n"
        "Use Opacity BitMap=20\nUse Shininess BitMap=21\nUse Alpha BitMap=22\nAlpha From Top Left=23\n"
        "Colour Path=c\nBump Path=b\nSelf Illum Path=i\nShininess Path=s\nOpacity Path=o\nAlpha Path=a\n",
        PaintRecord{"Moss",
                    "Soft",
                    WashMode::Highlight,
                    3,
                    4,
                    5,
                    6,
                    7,
                    8,
                    PaintType::BitmapPaint,
                    9,
                    10,
                    0,
                    11,
                    12,
                    13,
                    14,
                    15,
                    TileSequence{16},
                    "c",
                    "b",
                    "i",
                    "s",
                    "o",
                    "a",
                    17,
                    18,
                    19,
                    20,
                    21,
                    22,
                    23});
}

TEST_F(LibraryFiles, AbsentKeysTakeTheirDefaultsAndTheTableStopsAt100) {
    // One file can hold both libraries, as each reader looks only for its own count. Of the 150
    // brushes, 99 fit behind entry 0.
    const QString path = WriteFile("both.dat", "[General]\nBrushCount=150\nPaintCount=1\n");
    ASSERT_TRUE(ReadLibrary(g_PaintState.brushes, path) && ReadLibrary(g_PaintState.paints, path));
    ASSERT_EQ(g_PaintState.brushCount(), 100);
    // The fields named here hold what the reader supplies for absent keys, with the section's name
    // as the entry's name. The other fields keep the record's initial values.
    EXPECT_EQ(g_PaintState.brushes[99], (BrushRecord{.Name = "Brush_99",
                                                     .X_Size = 10,
                                                     .Y_Size = 10,
                                                     .Feathering = 4,
                                                     .Brush_Type = BrushType::Bitmap,
                                                     .Brush_Shape = BrushShape::Rectangle}));
    EXPECT_EQ(g_PaintState.paints[1], (PaintRecord{.Name = "Paint_1",
                                                   .AOELevel = 0,
                                                   .SpecialPaintNo = PaintType{0},
                                                   .SpecialA = 0,
                                                   .SpecialB = 0,
                                                   .AlphaFromTopLeft = 1}));
}

TEST_F(LibraryFiles, NeedsACountOfZeroOrMore) {
    EXPECT_FALSE(ReadLibrary(g_PaintState.brushes, "missing.dat"));
    // The count has to be under the right key, not negative and a whole number to its end: a
    // letter in front or a word behind it makes the read fail.
    for (const char* count : {"PaintCount=1", "BrushCount=-3", "BrushCount=l4", "BrushCount=14 brushes"}) {
        EXPECT_FALSE(
            ReadLibrary(g_PaintState.brushes, WriteFile("a.dat", QByteArray("[General]\n") + count + "\n[Brush_1]\n")))
            << count;
    }
    // Zero is a valid count and leaves just entry 0.
    EXPECT_TRUE(ReadLibrary(g_PaintState.brushes, WriteFile("a.dat", "[General]\nBrushCount=0")));
    EXPECT_EQ(g_PaintState.brushCount(), 1);
}

TEST_F(LibraryFiles, WritingLeavesWhatItDoesNotWrite) {
    const QByteArray old = "[General]\nPaintCount=2\n[Paint_1]\nMine=1\nX Tiling=4\n[Paint_2]\nName=Old\n";
    const QString path = WriteFile("paints.dat", old);
    ASSERT_TRUE(WriteLibrary(g_PaintState.paints, path));
    // The table has only entry 0, so the count drops to 0 and nothing else changes. The sections
    // stay although they are now past the count, and the line ends stay as they were.
    EXPECT_EQ(ReadWholeFile(path), QByteArray(old).replace("PaintCount=2", "PaintCount=0"));
    ASSERT_TRUE(ReadLibrary(g_PaintState.paints, path));
    EXPECT_EQ(g_PaintState.paintCount(), 1);

    g_PaintState.paints.entries.push_back({.Name = "New", .XTiling = 9});
    ASSERT_TRUE(WriteLibrary(g_PaintState.paints, path));
    const std::string text = ReadWholeFile(path)->toStdString();
    // This paint is not a BitmapPaint, so its XTiling of 9 is not written and the 4 on disk
    // remains. Missing keys are added behind those already in the section.
    EXPECT_THAT(text, testing::StartsWith("[General]\nPaintCount=1\n[Paint_1]\nMine=1\nX Tiling=4\nName=New\n"));
    EXPECT_THAT(text, testing::EndsWith("Special B: =128\n[Paint_2]\nName=Old\n"));
    EXPECT_FALSE(WriteLibrary(g_PaintState.paints, "no-folder/paints.dat"));
}

TEST_F(LibraryFiles, ListsEveryEntryOfTheCountAsReadingDoesAndMergesUpTo99) {
    // Section names match in any case, but the number must be written plainly: [Brush_02] is not
    // entry 2. Entries 1 and 3 have no section and are still listed, while [Brush_4] lies past the
    // count.
    const QString path = WriteFile("a.dat",
                                   "[General]\nBrushCount=3\nPaintCount=2\n[brush_2]\nName=Two\n"
                                   "[Brush_02]\nName=Other\n[Brush_4]\nName=Beyond\n");
    const std::vector<BrushRecord> listed = ListLibraryFile<BrushRecord>(path);
    const auto named = [](const char* name) { return Field(&BrushRecord::Name, QString(name)); };
    EXPECT_THAT(listed, ElementsAre(named("Brush_1"), named("Two"), named("Brush_3")));
    // An absent section reads as absent keys do.
    EXPECT_EQ(std::tuple(listed[0].X_Size, listed[0].Y_Size, listed[0].Feathering), std::tuple(10, 10, 4));
    ASSERT_TRUE(ReadLibrary(g_PaintState.brushes, path));
    // Listing and reading must agree; the + 1 skips entry 0, which is not in the list.
    EXPECT_EQ(listed, std::vector(g_PaintState.brushes.entries.begin() + 1, g_PaintState.brushes.entries.end()));

    const std::vector<PaintRecord> paints = ListLibraryFile<PaintRecord>(path);
    EXPECT_THAT(paints, ElementsAre(Field(&PaintRecord::Name, "Paint_1"), Field(&PaintRecord::Name, "Paint_2")));
    EXPECT_EQ(paints[1].ColourMap, 1);

    // Merging stops at 99 entries, one less than a read allows. With 97 present, Brush_1 and Two
    // go in at 97 and 98, and Brush_3 is left out.
    g_PaintState.brushes.entries.resize(97);
    MergeLibraryEntries(g_PaintState.brushes, listed);
    ASSERT_EQ(g_PaintState.brushCount(), 99);
    EXPECT_THAT(g_PaintState.brushes[98], named("Two"));
}

TEST_F(LibraryFiles, ListsNothingWithoutACountAndStopsAtADamagedOne) {
    for (const char* count : {"", "BrushCount=0", "BrushCount=-1"}) {
        EXPECT_TRUE(ListLibraryFile<BrushRecord>(WriteFile("a.dat", QByteArray("[General]\n") + count)).empty());
    }
    // Absent sections count as entries, so without the cap this small file would ask for two
    // billion records.
    const QString huge = WriteFile("a.dat", "[General]\nBrushCount=2000000000\n[Brush_2000000000]\n");
    EXPECT_EQ(std::ssize(ListLibraryFile<BrushRecord>(huge)), kMaxListedEntries);
}

}  // namespace
