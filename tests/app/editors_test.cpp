/*
 * Works the brush and paint editors and the load, save and merge commands through the program's
 * real dialogs. Each test starts from a square scene and the starter libraries, queues the file
 * names and answers that the command will ask for, hands over the steps to take in the dialog, and
 * runs the command. It then compares the library records, and in places the brush mask or a saved
 * file, with what those steps should leave. Queued files and answers are used up in order, so
 * their order must match the clicks.
 */
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>

#include "app/app_test.h"
#include "app/controls.h"
#include "app/widgets/number_slider.h"
#include "library/library_files.h"
#include "paint/brush_mask.h"
#include "paint/library_selection.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "scene/dib_files.h"
#include "support/project_files.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// With a scene and the starter libraries.
class EditorsTest : public AppTest {
protected:
    EditorsTest() {
        LoadSquareScene(8, 8);
        g_PaintState.paintLibraryPath = SourcePath("resources/starter/Paints.Dat");
        EXPECT_TRUE(ReadLibrary(g_PaintState.brushes, SourcePath("resources/starter/Brushes.Dat")));
        EXPECT_TRUE(ReadLibrary(g_PaintState.paints, g_PaintState.paintLibraryPath));
    }

    // Selects the entry of that name and returns its index. The name must exist: otherwise the
    // index is the number of entries, one past the last.
    template <class Record>
    static int Select(const QString& name) {
        const std::vector<Record>& entries = CurrentLibrary<Record>().entries;
        const auto index = static_cast<int>(std::ranges::find(entries, name, &Record::Name) - entries.begin());
        SelectEntry<Record>(index);
        return index;
    }

    // The steps are handed over first, because the command does not return until its modal dialog
    // has closed.
    void Edit(int command, std::function<void(QDialog&)> use) {
        OnNextDialog(std::move(use));
        RunCommand(command);
    }

    // Clicks the second tab, since the controls of the head can be found only while their page is
    // visible.
    static void ShowHeadPage(QDialog& dialog) {
        auto& tabs = FindControl<QTabBar>(dialog);
        ClickOn(tabs, tabs.tabRect(1).center());
    }

    // The events run so that the controls of the new type are in place before the next one is
    // looked up by its position.
    static void ChooseType(QDialog& dialog, const QString& name) {
        FindControl<QComboBox>(dialog).setCurrentText(name);
        QApplication::processEvents();
    }

    LibraryTable<BrushRecord>& brushes = g_PaintState.brushes;
    LibraryTable<PaintRecord>& paints = g_PaintState.paints;
};

TEST_F(EditorsTest, EveryStarterEntryIsReadyToUseAndPassesThroughItsEditorUnchanged) {
    const auto pressOk = [](QDialog& dialog) { Click(dialog, "OK"); };
    // Without this, libraries that came up empty or short would let the loops below pass with
    // little or nothing checked.
    ASSERT_GT(std::min(brushes.Count(), paints.Count()), 12);
    for (int index = 0; index < brushes.Count(); ++index) {
        SelectEntry<BrushRecord>(index);
        EXPECT_GT(std::ranges::max(brushes[index].BrushHead), 100);
        Edit(ID_BRUSH_SETTINGS, pressOk);
    }
    for (int index = 0; index < paints.Count(); ++index) {
        SelectEntry<PaintRecord>(index);
        Edit(ID_EDIT_PAINT, pressOk);
        // Only a bitmap paint has images to load, and selecting it must have loaded them.
        EXPECT_EQ(paints[index].ImagesLoaded, paints[index].BitmapPaint != 0);
    }
    // Pressing OK on an unchanged entry must not ask whether to replace it, nor report a problem
    // such as an image that was not found.
    EXPECT_THAT(user.questions, IsEmpty());
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(EditorsTest, ANewBrushTakesItsSettingsAndIsReadyToPaint) {
    ASSERT_TRUE(NewEntry<BrushRecord>());
    Edit(ID_EDIT_BRUSH, [](QDialog& dialog) {
        EXPECT_EQ(FindControl<QLineEdit>(dialog).text(), "New Brush");
        TypeInto(FindControl<QLineEdit>(dialog), "Bar");
        // Notes hold 255 characters, so the six of "excess" must be dropped.
        QTest::keyClicks(&FindControl<QPlainTextEdit>(dialog), QString(255, u'n') + "excess");
        TypeInto(FindControl<NumberSlider>(dialog, "dabs"), "300");
        Click(dialog, "Continuous");
        // Continuous spacing leaves the third slider without a use, which is why YSpacing is still
        // 1 in the record below.
        EXPECT_FALSE(FindControl<NumberSlider>(dialog, {}, 2).isEnabled());
        TypeInto(FindControl<NumberSlider>(dialog, {}, 1), "7");

        ShowHeadPage(dialog);
        // The new brush does not have a bitmap head yet, so there is no file to choose.
        EXPECT_FALSE(FindButton(dialog, "Choose").isEnabled());
        Click(dialog, "Rectangle");
        TypeInto(FindControl<NumberSlider>(dialog, "Width"), "31");
        TypeInto(FindControl<NumberSlider>(dialog, "Height"), "5");
        TypeInto(FindControl<NumberSlider>(dialog, "Angle"), "90");
        TypeInto(FindControl<NumberSlider>(dialog, "Feathering"), "0");
        Click(dialog, "OK");
    });

    const BrushRecord& brush = brushes.Current();
    // The head is compared with itself here, as its bytes are checked separately below. Fields
    // that are not listed must have their default values.
    EXPECT_EQ(brush, (BrushRecord{.Name = "Bar",
                                  .Notes = QString(255, u'n'),
                                  .BrushHead = brush.BrushHead,
                                  .NumberOfDabs = 30,  // the last number in range on the way to 300
                                  .DabSpacing = DabSpacingMode::Continuous,
                                  .XSpacing = 7,
                                  .YSpacing = 1,
                                  .Rotation = 90,
                                  .X_Size = 31,
                                  .Y_Size = 5,
                                  .Feathering = 0,
                                  .Brush_Shape = BrushShape::Rectangle}));
    // An upright bar, in the head and in the mask.
    EXPECT_EQ(brush.BrushHead[2 * kBrushHeadSide + 15], 255);
    // Turned by 90 degrees, the 31 by 5 bar is 5 wide and 31 high: column 15 is filled near the
    // top in row 2, whereas column 2 is empty at mid-height in row 15. Without the turn it would
    // be the other way round.
    EXPECT_EQ(*g_BrushMask.Texel(15, 2), 255);
    EXPECT_EQ(*g_BrushMask.Texel(2, 15), 0);
    EXPECT_THAT(user.questions, IsEmpty());
}

TEST_F(EditorsTest, ABitmapHeadComesFromAFileAndCanBeInverted) {
    CDIB picture;
    ASSERT_TRUE(picture.Create8Grey(32, 32));
    *picture.Texel(3, 30) = 55;  // in the second row from the top
    ASSERT_EQ(SaveDibAsImage(picture, TempPath("head.bmp")), ImageWrite::Written);
    ASSERT_TRUE(picture.Create8Grey(64, 64));
    ASSERT_EQ(SaveDibAsImage(picture, TempPath("large.bmp")), ImageWrite::Written);

    Select<BrushRecord>("Star");
    // One file for each press of Choose. The second picture is 64 x 64 and is refused, so the head
    // must still be the one from the first.
    user.files = {TempPath("head.bmp"), TempPath("large.bmp")};
    user.answers = {true};
    Edit(ID_EDIT_BRUSH, [](QDialog& dialog) {
        ShowHeadPage(dialog);
        for (const char* button : {"Choose", "Choose", "Invert", "OK"}) Click(dialog, button);
    });

    BrushHeadBytes expected;
    expected.fill(255);
    // The picture stores its bottom row first and the head its top row, so row 30 of 32 becomes
    // row 1. Inverting turns 55 into 255 - 55 = 200 and the zeros around it into 255.
    expected[kBrushHeadSide + 3] = 200;
    EXPECT_EQ(brushes.Current().BrushHead, expected);
    EXPECT_THAT(user.messages, ElementsAre("Sorry,  can only load 32 x 32 x 8bit brushes."));
}

TEST_F(EditorsTest, ThePaintEditorShowsWhatTheTypeUsesAndStaysOpenWhenReplacingIsDeclined) {
    Select<PaintRecord>("Chalk");
    PaintRecord expected = paints.Current();
    user.answers = {false, true};
    Edit(ID_EDIT_PAINT, [](QDialog& dialog) {
        // Looking up a second slider throws when fewer than two are visible, so this checks that
        // Chalk shows one at most.
        EXPECT_ANY_THROW(FindControl<NumberSlider>(dialog, {}, 1));
        EXPECT_FALSE(FindControl<QSpinBox>(dialog).isEnabled());
        ChooseType(dialog, "Bitmap Paint");
        // Throws because the button is not visible for this type; it is back for Marbled, where it
        // is clicked.
        EXPECT_ANY_THROW(FindButton(dialog, "All"));
        ChooseType(dialog, "Marbled");
        Click(dialog, "All");
        Click(dialog, "Highlight");
        TypeInto(FindControl<QSpinBox>(dialog), "77");
        for (int slider = 0; slider < 3; ++slider) {
            // The three sliders get 12, 13 and 14, so that a mix-up of Dirtiness, SpecialA and
            // SpecialB would show in the record.
            TypeInto(FindControl<NumberSlider>(dialog, {}, slider), QString::number(12 + slider));
        }
        // This press gets the answer "no" and must leave the dialog open with its values; the
        // second gets "yes" and closes it.
        Click(dialog, "OK");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "OK");
    });

    for (const MapType type : kMapTypes) expected.MapFlag(type) = 1;
    expected.SpecialPaintNo = PaintType::Marbled;
    expected.WashHighlight = WashMode::Highlight;
    expected.AOELevel = 77;
    expected.Dirtiness = 12;
    expected.SpecialA = 13;
    expected.SpecialB = 14;
    EXPECT_EQ(paints.Current(), expected);
}

TEST_F(EditorsTest, BitmapOptionsLeaveTheOldPaintAloneOnCancelAndOnCreating) {
    const int old = Select<PaintRecord>("Autumn Leaves");
    PaintRecord before = paints.Current();
    const QString bricks = SourcePath("resources/starter/images/bricks-colour.png");
    const auto change = [&](QDialog& dialog) {
        TypeInto(FindControl<QLineEdit>(dialog), "Wall");
        TypeInto(FindControl<QSpinBox>(dialog), "2");
        Click(dialog, "Alpha from Top Left Pixel of map");
        Click(dialog, "Bump");
        // Queued anew on each run, as both the cancelled and the accepted dialog browse for a
        // file.
        user.files = {bricks};
        Click(dialog, "Browse");
    };
    // These steps never press OK, so the dialog is still open when they end and OnNextDialog
    // cancels it.
    Edit(ID_EDIT_PAINT, change);
    EXPECT_EQ(paints.Current(), before);

    user.answers = {true};
    Edit(ID_EDIT_PAINT, [&](QDialog& dialog) {
        change(dialog);
        Click(dialog, "OK");
    });
    // The old paint is no longer the current one, so its images are expected to be released; all
    // its other values must be as before.
    before.Images = {};
    before.ImagesLoaded = false;
    EXPECT_EQ(paints[old], before);
    const PaintRecord& wall = paints.Current();
    EXPECT_EQ(std::tuple(wall.Name, wall.ColourPath, wall.XTiling, wall.YTiling, wall.AlphaFromTopLeft),
              std::tuple("Wall", bricks, 2, 2, 1));
    // The width of the bricks picture shows that the new paint's images were loaded and not just
    // its path stored.
    EXPECT_EQ(wall.Images[PaintImage::Colour].width(), 96);
    EXPECT_TRUE(wall.Images[PaintImage::Bump].IsEmpty());
}

TEST_F(EditorsTest, APaintCreatedUnderANewNameTakesOnlyTheEditorsValues) {
    const int chalk = Select<PaintRecord>("Chalk");
    PaintRecord& old = paints.Current();
    // Values unlike the defaults, in fields that must not reach the new paint, so that a plain
    // copy of the old record would be caught.
    std::tie(old.XTiling, old.YTiling, old.TileSequence, old.ColourPath, old.UseColourBitMap, old.Reserved) =
        std::tuple(4, 3, TileSequence::Random, "old.png", 1, 7);
    old.Wetness = 2;
    // A copy, because adding an entry may move the records in memory and leave the reference `old`
    // invalid.
    const PaintRecord before = old;
    user.answers = {true};
    Edit(ID_EDIT_PAINT, [](QDialog& dialog) {
        TypeInto(FindControl<QLineEdit>(dialog), "Fresh");
        Click(dialog, "Bump");
        Click(dialog, "OK");
    });

    EXPECT_EQ(paints[chalk], before);
    // Notes, Wetness and Dirtiness carry over from Chalk and the Bump click sets BumpMap, while
    // the tiling, path and other bitmap values are back at their defaults.
    EXPECT_EQ(paints.Current(),
              (PaintRecord{
                  .Name = "Fresh", .Notes = before.Notes, .BumpMap = 1, .Wetness = 2, .Dirtiness = before.Dirtiness}));
}

TEST_F(EditorsTest, MergeAppendsTheChosenEntriesInTheOrderOfTheList) {
    const QString path =
        WriteFile("more.dat", "[General]\nBrushCount=4\n[Brush_1]\nName=c\n[Brush_2]\nName=a\n[Brush_4]\nName=B\n");
    // One entry stays, so the merged ones are found at 1 and 2.
    brushes.entries.resize(1);
    user.files = {path, path, path};
    // Selects everything but does not press Merge; the dialog is then cancelled and nothing may be
    // added.
    Edit(ID_MERGE_BRUSH_FILE, [](QDialog& dialog) { Click(dialog, "Select All"); });
    EXPECT_EQ(brushes.Count(), 1);

    Edit(ID_MERGE_BRUSH_FILE, [](QDialog& dialog) {
        auto& list = FindControl<QTableWidget>(dialog);
        // Entry 3 has no section, and is listed all the same.
        ASSERT_EQ(list.rowCount(), 4);
        // The list is sorted without regard to case: a, B, Brush_3, c. The entry without a name
        // goes by that of its section.
        EXPECT_EQ(list.item(2, 1)->text(), "Brush_3");
        // Clicked from the bottom up, c before a, to show that the order of the clicks does not
        // matter: a is merged first. The Control key adds to the selection instead of replacing
        // it.
        for (const int row : {3, 0}) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list.visualItemRect(list.item(row, 1)).center());
        }
        Click(dialog, "Merge");
    });
    ASSERT_EQ(brushes.Count(), 3);
    EXPECT_EQ(brushes[1].Name + brushes[2].Name, "ac");

    // The file holds brushes only, so reading it for paints must fail with a message.
    RunCommand(ID_MERGE_PAINT_FILE);
    EXPECT_THAT(user.messages, ElementsAre("Problem reading file.  Cannot merge."));
    EXPECT_EQ(g_PaintState.currentTool, ToolId::Brush);
}

TEST_F(EditorsTest, ASavedLibraryLoadsAgainAndLeavesTheDefaultsReady) {
    Select<BrushRecord>("Fine Liner");
    const int leaves = Select<PaintRecord>("Autumn Leaves");
    const std::vector<BrushRecord> saved = brushes.entries;
    // In the order of use: save, save the empty library, load the first one again.
    user.files = {TempPath("mine.dat"), TempPath("empty.dat"), TempPath("mine.dat")};
    RunCommand(ID_SAVE_BRUSH_FILE);

    brushes = {};
    RunCommand(ID_SAVE_BRUSH_FILE);
    // The fallback of -1 tells a stored count of 0 from a file or key that is missing.
    EXPECT_EQ(ReadProfile(TempPath("empty.dat")).ReadInt("General", "BrushCount", -1), 0);
    EXPECT_THAT(user.messages, ElementsAre());

    RunCommand(ID_LOAD_BRUSH_FILE);
    EXPECT_EQ(brushes.entries, saved);
    // Selecting the bitmap paint loaded its images; they are gone because loading a library puts
    // the default back in its place.
    EXPECT_FALSE(paints[leaves].ImagesLoaded);
    EXPECT_GT(*g_BrushMask.Texel(15, 8), 0);
    EXPECT_EQ(user.statusTexts.last(), "Ready");
}

TEST_F(EditorsTest, SavingOverTheLibraryOfStartUpKeepsWhatAnotherWindowPutThere) {
    g_PaintState.brushLibraryPath = TempPath("Brushes.Dat");  // there was none at start-up
    const QByteArray other = "[General]\nBrushCount=0\n";
    user.files = {WriteFile("Brushes.Dat", other)};
    RunCommand(ID_SAVE_BRUSH_FILE);
    // The contents that were on disk before the save must survive unaltered in the file beside it.
    EXPECT_EQ(ReadWholeFile(TempPath("Brushes.Dat.changed")), other);
    // The count in the file is one below the number of entries in memory.
    EXPECT_EQ(ReadProfile(TempPath("Brushes.Dat")).ReadInt("General", "BrushCount", -1), brushes.Count() - 1);
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(EditorsTest, LoadingPaintsLeavesTheDefaultCurrentAlsoFromTheTexturePaintTool) {
    RunCommand(ID_TEXTURE_PAINT_TOOL);
    user.files = {g_PaintState.paintLibraryPath};
    RunCommand(ID_LOAD_PAINT_FILE);
    // Index 0 is the default entry, and the texture paint tool must have given way to the brush.
    EXPECT_EQ(paints.current, 0);
    EXPECT_EQ(g_PaintState.currentTool, ToolId::Brush);
}

}  // namespace
