/*
 * Runs the start-up load and the exit save on a real preferences file and two library files.
 * LoadPreferences notes the state of the libraries on disk, and SavePreferences compares against
 * it: a library that could not be read, or that someone else has changed since, is set aside under
 * a new name before it is written. Other windows are played by writing a file directly or by
 * swapping copies of g_PaintState. So a test has to load before it saves, and clears user.messages
 * where only later ones matter.
 */
#include "library/preferences_file.h"

#include <QDir>
#include <QFileInfo>

#include "library/library_editing.h"
#include "library/library_files.h"
#include "library/paint_state.h"
#include "platform/files.h"
#include "scene/preferences.h"
#include "scene/scene.h"
#include "support/program_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts at 1 to leave out the built-in entry. A file that cannot be read fails the test but still
// returns a list, since gtest's ASSERT macros need a function that returns void.
template <class Record>
QStringList NamesIn(const QString& path) {
    LibraryTable<Record> table;
    EXPECT_TRUE(ReadLibrary(table, path)) << path.toStdString();
    QStringList names;
    for (int index = 1; index < table.Count(); ++index) names << table[index].Name;
    return names;
}

// Builds the full text shown when a changed library is set aside; `kept` is the complete path of
// the copy.
QString ChangedMessage(const QString& name, const QString& kept, const QString& singular, const QString& plural) {
    return name +
           " has changed on disk since Velmaris read or last wrote it, perhaps in another window. That version "
           "has been kept as " +
           kept + ", from which Merge " + singular + " File can add its " + plural + ".";
}

class PreferencesFile : public ProgramTest {
protected:
    // Both libraries must be readable, or each load would add a message. The brush count of 1 has
    // no section behind it, so loading gives a brush called Brush_1 besides the built-in one.
    PreferencesFile() {
        WriteFile("Brushes.Dat", "[General]\nBrushCount=1\n");
        WriteFile("paints.dat", "[General]\nPaintCount=0\n");
    }

    // As another window's exit save would.
    void WriteBrushesElsewhere(const QString& name) const {
        WriteFile("Brushes.Dat", "[General]\nBrushCount=1\n[Brush_1]\nName=" + name.toUtf8() + "\n");
    }
    // The preferences file lies in the configuration folder, apart from the library files, and
    // would otherwise carry its values into the next test.
    ~PreferencesFile() override { QDir(QFileInfo(PreferencesPath()).path()).removeRecursively(); }

    // Replaces the whole preferences file, so keys from an earlier content cannot linger, and then
    // loads it. A failed ASSERT here ends only this function, not the test that called it.
    static void Load(QByteArrayView contents) {
        ASSERT_TRUE(UpdatePreferencesFile([&](Profile& file) { file = Profile(contents); }));
        LoadPreferences();
    }
};

TEST_F(PreferencesFile, EachKeyHasItsValue) {
    // Values such as -1, 99 and -13 show that these numbers are taken as they are, without a range
    // check.
    const QByteArray text =
        "[General Preferences]\r\nToolLock=2\r\nDualLight=3\r\nForceTwoSided=4\r\nStillRenderLevel=-1\r\n"
        "MoveRenderLevel=99\r\nFastDraw=5\r\nIconCursors=200\r\nBeepOnWarning=6\r\n[Lighting]\r\nAmbientLevel=7\r\n"
        "DiffuseLevel=8\r\nAutoUpdate=9\r\nBackgroundColour=10\r\nLockLight=11\r\n[Undo]\r\nUse Undo=12\r\n"
        "Buffer Size=-13\r\n[Map Paths]\r\nMapPathCount=1\r\nMapPath0=/maps\r\n";
    Load(text);
    // In the order of the keys above, so that a value read into the wrong variable shows.
    const int values[] = {g_ToolLock,
                          g_DualLight,
                          g_ForceTwoSided,
                          static_cast<int>(g_StillRenderLevel),
                          static_cast<int>(g_MoveRenderLevel),
                          g_FastDraw,
                          g_IconCursors,
                          g_Scene.beepOnWarning,
                          g_AmbientLevel,
                          g_DiffuseLevel,
                          g_AutoUpdate,
                          g_BackgroundColour,
                          g_LockLight,
                          g_UseUndo,
                          g_UndoBufferSize};
    EXPECT_THAT(values, ElementsAre(2, 3, 4, -1, 99, 5, 200, 6, 7, 8, 9, 10, 11, 12, -13));

    // With the old file gone, the save has to write each key itself; otherwise text left from the
    // load could pass for its output.
    ASSERT_TRUE(QFile::remove(PreferencesPath()));
    SavePreferences();
    // The path is spelled out so that the result of PreferencesPath() is checked too.
    EXPECT_EQ(ReadWholeFile(qEnvironmentVariable("XDG_CONFIG_HOME") + "/velmaris/velmaris.INI"), text);
    EXPECT_THAT(user.messages, ElementsAre());
}

TEST_F(PreferencesFile, ValuesAreCutToTheirWidthAndAbsentOnesKept) {
    // The background colour keeps only its low eight bits: 300 - 256 = 44. DiffuseLevel has no key
    // and keeps the value it had, and a negative path count is not corrected.
    Load("[Lighting]\nBackgroundColour=300\n[Map Paths]\nMapPathCount=-4\n");
    EXPECT_EQ(g_BackgroundColour, 44);
    EXPECT_EQ(g_DiffuseLevel, 0xD000);
    EXPECT_EQ(g_MapPathCount, -4);
}

TEST_F(PreferencesFile, MapPathsLoseOneSeparatorAndEndAtTheFirstGap) {
    // The count is cut to 32. One closing separator is removed from a path, so two backslashes
    // become one, but "/" alone stays. MapPath3 is absent, which ends the loading, so MapPath4 is
    // not read and the count still says 32.
    Load("[Map Paths]\nMapPathCount=40\nMapPath0=C:\\a\\\\\nMapPath1=/b/\nMapPath2=/\nMapPath4=/c\n");
    EXPECT_EQ(g_MapPathCount, 32);
    EXPECT_THAT(MapPathsInUse().first(5), ElementsAre("C:\\a\\", "/b", "/", "", ""));
    EXPECT_THAT(user.messages, ElementsAre("MapPath3 does not exist in INI file.  No further Map Paths loaded."));
}

TEST_F(PreferencesFile, MissingLibraryIsReportedAndWrittenAnewInTheStartUpFolder) {
    ASSERT_TRUE(QFile::remove("Brushes.Dat"));
    LoadPreferences();
    g_PaintState.brushes.entries.push_back({.Name = "New"});
    // The save must go to the folder the program started in, even if the current folder has
    // changed since.
    QDir::setCurrent(QDir::rootPath());
    SavePreferences();
    EXPECT_EQ(ReadProfile(TempPath("Brushes.Dat")).ReadString("Brush_1", "Name"), "New");
    EXPECT_THAT(user.messages,
                ElementsAre("There was a problem opening Brushes.Dat, please make sure it is located in: " +
                            TempPath("Brushes.Dat")));
}

TEST_F(PreferencesFile, ALibraryThatCouldNotBeReadIsKeptBeforeTheExitSave) {
    const QByteArray brushes = "[General]\nBrushCount=l4\n[Brush_1]\nName=Mine\n";
    const QByteArray paints = "[Paint_1]\nName=Mine\n";
    WriteFile("Brushes.Dat", brushes);
    // The first name for the copy is taken, so the brushes must go to .unread2 and leave this
    // older copy as it is.
    WriteFile("Brushes.Dat.unread", "kept the time before");
    WriteFile("paints.dat", paints);
    LoadPreferences();
    EXPECT_EQ(g_PaintState.brushCount(), 1);
    g_PaintState.brushes.entries.push_back({.Name = "New"});
    // Drops what the load reported, so that only the messages of the save are compared.
    user.messages.clear();

    SavePreferences();
    EXPECT_EQ(ReadWholeFile("Brushes.Dat.unread"), "kept the time before");
    // The copy holds the original bytes, including the count that could not be read.
    EXPECT_EQ(ReadWholeFile("Brushes.Dat.unread2"), brushes);
    EXPECT_EQ(ReadWholeFile("paints.dat.unread"), paints);
    EXPECT_THAT(user.messages, ElementsAre("Brushes.Dat could not be read when Velmaris started. It has been kept as " +
                                               TempPath("Brushes.Dat.unread2") + ".",
                                           "paints.dat could not be read when Velmaris started. It has been kept as " +
                                               TempPath("paints.dat.unread") + "."));

    // What this run had is there at the next start, and nothing is kept again.
    user.messages.clear();
    // The save has replaced both files with readable ones, so this second round must neither
    // report nor set aside anything.
    LoadPreferences();
    SavePreferences();
    EXPECT_EQ(g_PaintState.brushes[1].Name, "New");
    EXPECT_EQ(g_PaintState.paintCount(), 1);
    EXPECT_THAT(user.messages, ElementsAre());
    EXPECT_FALSE(QFileInfo::exists("paints.dat.unread2"));
}

TEST_F(PreferencesFile, TwoWindowsOnOneDataFolderLoseNeitherOnesNewEntries) {
    LoadPreferences();
    // Stands for a second window that has read the same files. The copy also has to carry what
    // that window knows of the files on disk, since nothing else is put back before its save.
    const PaintState windowB = g_PaintState;
    g_PaintState.brushes.entries.push_back({.Name = "FromA"});
    g_PaintState.paints.entries.push_back({.Name = "FromA"});
    SavePreferences();
    EXPECT_THAT(user.messages, IsEmpty());

    g_PaintState = windowB;
    g_PaintState.brushes.entries.push_back({.Name = "FromB"});
    // Window B added only a brush, but window A has rewritten both files, so both are set aside.
    // Then B's own tables are written, which is why paints.dat ends up without entries.
    SavePreferences();
    EXPECT_THAT(NamesIn<BrushRecord>("Brushes.Dat"), ElementsAre("Brush_1", "FromB"));
    EXPECT_THAT(NamesIn<BrushRecord>("Brushes.Dat.changed"), ElementsAre("Brush_1", "FromA"));
    EXPECT_THAT(NamesIn<PaintRecord>("paints.dat"), IsEmpty());
    EXPECT_THAT(NamesIn<PaintRecord>("paints.dat.changed"), ElementsAre("FromA"));
    EXPECT_THAT(user.messages,
                ElementsAre(ChangedMessage("Brushes.Dat", TempPath("Brushes.Dat.changed"), "Brush", "brushes"),
                            ChangedMessage("paints.dat", TempPath("paints.dat.changed"), "Paint", "paints")));

    // Two more windows: the first, which changes nothing, leaves the files to the second.
    user.messages.clear();
    LoadPreferences();
    const PaintState windowD = g_PaintState;
    // The window without changes must leave the files as the other one read them, or the next save
    // would take them for changed and set them aside.
    SavePreferences();
    g_PaintState = windowD;
    g_PaintState.brushes.entries.push_back({.Name = "FromD"});
    SavePreferences();
    EXPECT_THAT(NamesIn<BrushRecord>("Brushes.Dat"), ElementsAre("Brush_1", "FromB", "FromD"));
    EXPECT_THAT(user.messages, IsEmpty());

    EXPECT_FALSE(QFileInfo::exists("Brushes.Dat.changed2"));
}

TEST_F(PreferencesFile, WhatThisRunLoadsOrSavesItselfIsNoChangeOnDisk) {
    LoadPreferences();
    const QString path = TempPath("Brushes.Dat");
    WriteBrushesElsewhere("FromA");
    // Loading the file makes the other window's version the known one, so the saves below find no
    // foreign change.
    LoadLibraryFile(g_PaintState.brushes, path);
    g_PaintState.brushes.entries.push_back({.Name = "FromB"});
    ASSERT_TRUE(SaveLibraryFile(g_PaintState.brushes, path));
    // A file that has vanished leaves nothing to set aside; the save writes it anew without a
    // message.
    ASSERT_TRUE(QFile::remove("paints.dat"));
    SavePreferences();
    EXPECT_THAT(NamesIn<BrushRecord>(path), ElementsAre("FromA", "FromB"));
    EXPECT_THAT(NamesIn<PaintRecord>("paints.dat"), IsEmpty());
    EXPECT_THAT(user.messages, IsEmpty());
    // The complete listing proves that no copy was made under any name.
    EXPECT_THAT(QDir().entryList(QDir::Files), ElementsAre("Brushes.Dat", "paints.dat"));

    // Save Brush File keeps a changed file as the exit save does, which then has nothing more to keep.
    WriteBrushesElsewhere("FromC");
    // This save sets FromC aside and makes its own output the known version, so the exit save adds
    // no second message.
    ASSERT_TRUE(SaveLibraryFile(g_PaintState.brushes, path));
    SavePreferences();
    EXPECT_THAT(NamesIn<BrushRecord>("Brushes.Dat.changed"), ElementsAre("FromC"));
    EXPECT_THAT(user.messages, ElementsAre(ChangedMessage("Brushes.Dat", path + ".changed", "Brush", "brushes")));
}

TEST_F(PreferencesFile, ALibraryThatAnotherWindowMadeWhileNoneWasThereIsKept) {
    ASSERT_TRUE(QFile::remove("Brushes.Dat"));
    WriteFile("Brushes.Dat.changed", "kept the time before");
    LoadPreferences();
    user.messages.clear();
    // The load found no file, so one that appears before the save is foreign and must be set
    // aside. As .changed is taken, it goes to .changed2.
    WriteBrushesElsewhere("FromA");
    SavePreferences();
    EXPECT_EQ(ReadWholeFile("Brushes.Dat.changed"), "kept the time before");
    EXPECT_THAT(NamesIn<BrushRecord>("Brushes.Dat.changed2"), ElementsAre("FromA"));
    EXPECT_THAT(user.messages,
                ElementsAre(ChangedMessage("Brushes.Dat", TempPath("Brushes.Dat.changed2"), "Brush", "brushes")));
}

TEST_F(PreferencesFile, ALibraryEmptiedByTheUserStaysEmpty) {
    LoadPreferences();
    ASSERT_EQ(g_PaintState.brushCount(), 2);
    // Leaves only entry 0, which is saved as a count of 0. The next load must accept that as an
    // empty library and not as a missing or unreadable one.
    g_PaintState.brushes.Remove(1);
    SavePreferences();
    LoadPreferences();
    EXPECT_EQ(g_PaintState.brushCount(), 1);
    EXPECT_THAT(user.messages, ElementsAre());
}

TEST_F(PreferencesFile, FailedWritesAreReportedUnlessSavingIsSkipped) {
    LoadPreferences();
    // Folders under the names of the two files make writing them fail, while paints.dat can still
    // be written.
    ASSERT_TRUE(QFile::remove("Brushes.Dat") && QDir().mkdir("Brushes.Dat") && QDir().mkpath(PreferencesPath()));
    g_SkipSaveOnExit = true;
    // With the flag set this save must report nothing; each message is expected once, from the
    // second save.
    SavePreferences();
    g_SkipSaveOnExit = false;
    SavePreferences();
    EXPECT_THAT(user.messages,
                ElementsAre("Problem writing " + PreferencesPath(), "Problem writing " + TempPath("Brushes.Dat")));
}

}  // namespace
