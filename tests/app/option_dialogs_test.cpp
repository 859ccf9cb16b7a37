/*
 * Works the option dialogs as a user would and checks the settings behind them. A test opens a
 * dialog by its command, changes the controls and leaves by a named button, and Use joins these
 * steps. Several tests make the same change twice, first with Cancel and then with OK, to show
 * that nothing is stored before OK.
 */
#include <QListWidget>
#include <QSpinBox>

#include "app/app_test.h"
#include "app/controls.h"
#include "app/widgets/number_slider.h"
#include "render/frame.h"

using testing::ElementsAre;

namespace {

class OptionDialogsTest : public AppTest {
protected:
    // Works the command's dialog, and leaves it by `button`.
    void Use(int command, const char* button, const std::function<void(QDialog&)>& use) {
        // The handler is set before the command because RunCommand returns only after the dialog
        // has closed. For the same reason it may hold the arguments by reference.
        OnNextDialog([&](QDialog& dialog) {
            use(dialog);
            Click(dialog, button);
        });
        RunCommand(command);
    }
};

TEST_F(OptionDialogsTest, RenderingOptionsCountOnlyAfterOk) {
    LoadSquareScene(8, 8);
    const auto change = [](QDialog& dialog) {
        FindControl<QAbstractButton>(dialog, "Move: Wire Frame").click();
        FindControl<QAbstractButton>(dialog, "Static: Flat Textured").click();
        Click(dialog, "Light Both Sides Of Object");
        TypeInto(FindControl<QSpinBox>(dialog), "10");
    };
    // The settings are gathered in one tuple, so a single comparison after Cancel covers all of
    // them.
    const auto state = [] {
        return std::tuple(g_MoveRenderLevel, g_StillRenderLevel, g_RenderLevel, g_DualLight, g_ForceTwoSided,
                          g_Scene.wireAcceleration);
    };
    const auto before = state();
    Use(ID_RENDER_LEVEL, "Cancel", change);
    EXPECT_EQ(state(), before);
    Use(ID_RENDER_LEVEL, "OK", change);
    using enum RenderLevel;
    // The third value is the level now in use: it takes on the new static level at once. The
    // number typed into the spin box ends up as the wire acceleration.
    EXPECT_EQ(state(), std::tuple(WireFrame, FlatTextured, FlatTextured, 1, 0, 10));
}

TEST_F(OptionDialogsTest, TheUndoSizeIsTheSlidersAndCountsOnlyWithUndoOn) {
    Use(ID_UNDO_PREFS, "OK", [](QDialog& dialog) { TypeInto(FindControl<NumberSlider>(dialog), "40"); });
    EXPECT_EQ(std::pair(g_UseUndo != 0, g_UndoBufferSize), std::pair(true, 4));

    // The size is changed to 9 before undo is switched off. The stored size must stay 4, because
    // the slider's value is dropped when undo is off.
    Use(ID_UNDO_PREFS, "OK", [](QDialog& dialog) {
        TypeInto(FindControl<NumberSlider>(dialog), "9");
        Click(dialog, "Use Undo");
        EXPECT_FALSE(FindControl<NumberSlider>(dialog).isEnabled());
    });
    EXPECT_EQ(std::pair(g_UseUndo != 0, g_UndoBufferSize), std::pair(false, 4));
}

TEST_F(OptionDialogsTest, CursorsAndPressureAreSwitchedOff) {
    Use(ID_POINTER_SHAPE, "OK", [](QDialog& dialog) { Click(dialog, "Use Icon Cursors"); });
    EXPECT_FALSE(g_IconCursors);

    g_Scene.tabletActive = g_Scene.pressureEnabled = true;
    // Cancel comes first, so the check at the start of the second round shows that it changed
    // nothing.
    for (const char* button : {"Cancel", "OK"}) {
        EXPECT_TRUE(g_Scene.pressureEnabled);
        Use(ID_PRESSURE_SENSITIVITY, button, [](QDialog& dialog) { Click(dialog, "Use Pressure Sensitivity Data"); });
    }
    EXPECT_FALSE(g_Scene.pressureEnabled);
}

TEST_F(OptionDialogsTest, MapPathsComeBackSortedAndWithoutClosingSeparators) {
    SetMapPaths({"/maps", "/gone"});
    const auto change = [](QDialog& dialog) {
        auto& list = FindControl<QListWidget>(dialog);
        // The list shows its paths sorted, so the first item is "/gone" although "/maps" was set
        // first.
        ClickOn(*list.viewport(), list.visualItemRect(list.item(0)).center());
        Click(dialog, "Delete");
        // "/Tex/" loses its closing slash, "/" keeps its own since nothing else is left of it, and
        // the blank entry is ignored.
        for (const char* path : {"/Tex/", "/", " ", "/art"}) {
            TypeInto(FindControl<QLineEdit>(dialog), path);
            QTest::keyClick(&FindControl<QLineEdit>(dialog), Qt::Key_Return);
        }
    };
    Use(ID_MAP_PATHS, "Cancel", change);
    EXPECT_THAT(MapPathsInUse(), ElementsAre("/maps", "/gone"));
    Use(ID_MAP_PATHS, "OK", change);
    // The order takes no account of capitals: by character codes "/Tex" would come before "/art".
    EXPECT_THAT(MapPathsInUse(), ElementsAre("/", "/art", "/maps", "/Tex"));

    // The list is filled to its limit of 32, so both ways of adding a path are refused with the
    // same message.
    SetMapPaths(QStringList(kMaxMapPaths, "/full"));
    Use(ID_MAP_PATHS, "OK", [](QDialog& dialog) {
        Click(dialog, "Add New");
        Click(dialog, "Browse");
    });
    EXPECT_EQ(user.messages, QStringList(2, "Cant have more than 32 map paths defined.  Sorry."));
}

}  // namespace
