/*
 * Stores, adds, cancels and loads library entries with the user's part scripted: user.answers
 * holds the replies, while user.questions and user.messages collect what was asked and told.
 * StoreEditedEntry takes the table, the edited record and the record to append if a new entry is
 * wanted, and returns whether the edit was accepted. The loading test works on g_PaintState
 * instead of a local table, because a load also resets state that brushes and paints share.
 */
#include "library/library_editing.h"

#include "library/paint_state.h"
#include "scene/preferences.h"
#include "support/program_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LibraryEditingTest : public ProgramTest {
protected:
    // Brush 1 is current, and is not the last.
    static LibraryTable<BrushRecord> Brushes() { return {{{.Name = "0"}, {.Name = "Oak"}, {.Name = "Elm"}}, 1}; }

    static PaintRecord PaintNamed(const QString& name) {
        PaintRecord paint;
        paint.Name = name;
        return paint;
    }

    // Joins each name with its notes and stars the current entry, so "0 *Oak+ Elm" means that
    // entry 1 is current and has the notes "+".
    static QString Summary(const LibraryTable<BrushRecord>& table) {
        QStringList entries;
        for (const BrushRecord& brush : table.entries) entries << brush.Name + brush.Notes;
        entries[table.current].prepend(u'*');
        return entries.join(u' ');
    }
};

TEST_F(LibraryEditingTest, OkReplacesRenamesOrCreatesAsTheUserAnswers) {
    const QString create = "Create a new Brush called oak? If you select 'No' the brush you edited will be replaced.";
    // An unchanged record is accepted without a question. Under the same name, the answer decides
    // between replacing and refusing. Under another name, even one that differs only in case, Yes
    // appends and No overwrites the current entry.
    const struct {
        BrushRecord edited;
        QString question;
        bool answer;
        bool stored;
        QString table;
    } cases[] = {
        {{"Oak"}, "", false, true, "0 *Oak Elm"},
        {{"Oak", "+"}, "Replace existing Oak?", true, true, "0 *Oak+ Elm"},
        {{"Oak", "+"}, "Replace existing Oak?", false, false, "0 *Oak Elm"},
        {{"oak", "+"}, create, true, true, "0 Oak Elm *oak+new"},
        {{"oak", "+"}, create, false, true, "0 *oak+ Elm"},
    };
    for (const auto& each : cases) {
        LibraryTable<BrushRecord> table = Brushes();
        user.questions.clear();
        user.answers = {each.answer};
        // The added "new" shows that Yes stores this record and not the edited one.
        const BrushRecord created{each.edited.Name, each.edited.Notes + "new"};
        EXPECT_EQ(StoreEditedEntry(table, each.edited, created), each.stored);
        EXPECT_EQ(user.questions.join(u'|'), each.question);
        EXPECT_EQ(Summary(table), each.table);
    }
}

TEST_F(LibraryEditingTest, BlanksRoundAPaintsNameAreKeptButMakeNoNewPaint) {
    LibraryTable<PaintRecord> table;
    table[0].Name = "Rust";
    user.answers = {true};
    // Outer blanks are ignored when the names are compared, so this asks to replace, but the name
    // is stored with them.
    EXPECT_TRUE(StoreEditedEntry(table, PaintNamed(" Rust "), PaintNamed(" Rust ")));
    EXPECT_THAT(user.questions, ElementsAre("Replace existing Rust?"));
    EXPECT_EQ(table[0].Name, " Rust ");
}

TEST_F(LibraryEditingTest, AFullTableRefusesANewEntryAndKeepsTheOldOne) {
    LibraryTable<PaintRecord> table;
    // Entry 0 counts towards the limit, so the table is full although the user agrees to a new
    // paint.
    table.entries.resize(kMaxLibraryEntries);
    user.answers = {true};
    EXPECT_FALSE(StoreEditedEntry(table, PaintNamed("One more"), PaintNamed("One more")));
    EXPECT_THAT(user.messages,
                ElementsAre("A maximum of 100 Paints are allowed, to add a new Paint, delete an existing one first."));
    EXPECT_EQ(table.entries, std::vector<PaintRecord>(kMaxLibraryEntries));
}

TEST_F(LibraryEditingTest, OnlyWhatNewHasJustMadeCountsAsAPlaceholder) {
    LibraryTable<BrushRecord> table = Brushes();
    const BrushRecord placeholder{.Name = kPlaceholderName, .isPlaceholder = true};
    ASSERT_TRUE(AppendEntry(table, placeholder));
    EXPECT_EQ(NameForEditing(table.Current()), "New Brush");
    CancelEditing(table);
    // Cancelling removes the placeholder and makes entry 0 current, not entry 1, which was current
    // before it was added.
    EXPECT_EQ(Summary(table), "*0 Oak Elm");

    ASSERT_TRUE(AppendEntry(table, placeholder));
    // Once stored, even unchanged, the placeholder is an ordinary entry: its name is shown as it
    // is and cancelling keeps it.
    EXPECT_TRUE(StoreEditedEntry(table, placeholder, {}));
    EXPECT_THAT(user.questions, IsEmpty());
    EXPECT_EQ(NameForEditing(table.Current()), "stababanda");
    CancelEditing(table);
    EXPECT_EQ(Summary(table), "0 Oak Elm *stababanda");
}

TEST_F(LibraryEditingTest, LoadingReplacesOneTableAndResetsWhatBelongsToBoth) {
    g_PaintState.brushes = Brushes();
    ASSERT_TRUE(AppendEntry(g_PaintState.paints, PaintNamed("Old")));
    g_PaintState.foreground = 0;

    // Only the paints from entry 1 on are replaced, but both tables get a fresh entry 0, which
    // becomes current.
    LoadLibraryFile(g_PaintState.paints, WriteFile("p.dat", "[General]\nPaintCount=1\n[Paint_1]\nName=Loaded\n"));
    ASSERT_EQ(g_PaintState.paintCount(), 2);
    EXPECT_EQ(g_PaintState.paints[1].Name, "Loaded");
    EXPECT_EQ(g_PaintState.currentPaint().Name, "<Default Paint>");
    EXPECT_EQ(Summary(g_PaintState.brushes), "*<Default Brush> Oak Elm");
    EXPECT_EQ(g_PaintState.foreground, 0xFFFFFFFF);
    EXPECT_FALSE(g_SkipSaveOnExit);

    // The file has no BrushCount, so reading it as brushes fails and leaves entry 0 alone. The
    // flag then stops the exit save from writing that short table to disk.
    LoadLibraryFile(g_PaintState.brushes, TempPath("p.dat"));
    EXPECT_THAT(user.messages, ElementsAre("Problem reading " + TempPath("p.dat")));
    EXPECT_EQ(g_PaintState.brushCount(), 1);
    EXPECT_TRUE(g_SkipSaveOnExit);
}

}  // namespace
