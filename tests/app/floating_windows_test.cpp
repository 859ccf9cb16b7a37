/*
 * Works the colour picker, the info window and the controller window through their own controls,
 * and checks what they leave in g_PaintState and g_Scene, the state that they share with the main
 * view. In the other direction, a test changes that state directly and then emits a signal of the
 * view, upon which the window shows the new values. The two fixtures open their window by its
 * command in the constructor, while the controller test opens its own by a controller action. A
 * popup is answered by a function that has to be handed to OnNextDialog before the click that
 * opens it.
 */
#include <QAction>
#include <QComboBox>
#include <QSlider>
#include <QTreeWidget>

#include "app/app_test.h"
#include "app/controls.h"
#include "app/floating/colour_field.h"
#include "app/floating/colour_picker.h"
#include "app/floating/controller_window.h"
#include "app/floating/info_window.h"
#include "app/views/controller_actions.h"
#include "app/widgets/swatch.h"

using testing::ElementsAre;

namespace {

class ColourPickerTest : public AppTest {
protected:
    ColourPickerTest() {
        RunCommand(ID_COLOUR_PICKER);
        Click(picker, "Full Colour Picker >>");
    }

    // Presses in the middle and lets go at a place given in widths and heights.
    void Drag(const QString& name, double x, double y) {
        auto& field = FindControl<ColourField>(picker, name);
        // Places below 0 or above 1 lie outside the field, and the tests use them to reach its
        // ends whatever its size. In a field 90 pixels wide, 1.0 / 3 gives 30 and 2 gives 180,
        // well past the right edge.
        const QPoint end(qRound(x * field.width()), qRound(y * field.height()));
        QTest::mousePress(&field, Qt::LeftButton);
        QTest::mouseMove(&field, end);
        QTest::mouseRelease(&field, Qt::LeftButton, {}, end);
    }

    QLineEdit& Box(const QString& name) { return FindControl<QLineEdit>(picker, name); }

    void Enter(const QString& name, const QString& text) {
        TypeInto(Box(name), text);
        QTest::keyClick(&Box(name), Qt::Key_Return);
    }

    void ChooseFromMenu(const QString& text) {
        for (QAction* action : picker.actions()) {
            // The menu is not opened; the window's own actions are triggered. The mnemonic mark is
            // taken out before comparing, and a text that fits no action does nothing.
            if (action->text().remove(u'&') == text) action->trigger();
        }
    }

    // Set before the constructor's body runs, so the window has to be obtainable before the
    // command shows it.
    CColourPicker& picker = GetFloatingWindow<CColourPicker>(view);
};

TEST_F(ColourPickerTest, HueAndSaturationSurviveATripThroughBlack) {
    // A third of the way along is green. Black has no hue or saturation of its own, so the picker
    // must remember both for the green to return when the lightness goes back to the middle.
    Drag("Hue", 1.0 / 3, -1);
    Drag("Lightness", 0, 2);
    EXPECT_EQ(g_PaintState.foreground, MakeColour(0, 0, 0, 255));
    Drag("Strength", -1, 0);
    Drag("Lightness", 0, 0.5);
    // Not exactly 255, because the places dragged to are rounded to whole pixels.
    EXPECT_GT(GreenOf(g_PaintState.foreground), 245);
    EXPECT_LT(RedOf(g_PaintState.foreground) + BlueOf(g_PaintState.foreground), 15);
    EXPECT_EQ(StrengthOf(g_PaintState.foreground), 0);
    EXPECT_EQ(g_PaintState.background, 0xFF808080);
}

TEST_F(ColourPickerTest, EditsStartFromThePaintStateAndChangeOnlyTheChosenColour) {
    ClickOn(FindControl<Swatch>(picker, "background"));
    g_PaintState.foreground = MakeColour(1, 2, 3, 40);
    g_PaintState.background = MakeColour(10, 20, 30);
    // The picker learns of a change made behind its back by this signal. Its boxes then show the
    // chosen colour, the background, hence 20 and not 2.
    emit view.ColoursChanged();
    EXPECT_EQ(Box("Green").text(), "20");

    Enter("Red", "300");
    EXPECT_EQ(Box("Red").text(), "255");
    Enter("Shine", "-4");
    Drag("Opac", 2, 0);
    // Return in a box enters the value and must not close the window.
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(g_PaintState.background, MakeColour(255, 20, 30));
    EXPECT_EQ(g_PaintState.foreground, MakeColour(1, 2, 3, 40));
    EXPECT_EQ(std::pair(g_PaintState.shininessValue, g_PaintState.opacityValue), std::pair(0, 255));

    ChooseFromMenu("Swap Fore/Back");
    // The swap exchanges red, green and blue, while the strength of 40 stays with the foreground.
    // The background is still the chosen one, so Blue now shows 3.
    EXPECT_EQ(g_PaintState.foreground, MakeColour(255, 20, 30, 40));
    EXPECT_EQ(Box("Blue").text(), "3");
    ChooseFromMenu("Desaturate");
    EXPECT_EQ(g_PaintState.background, MakeGrey(2));
}

TEST_F(ColourPickerTest, AddCustomStoresOnceAndThenTheCellPicks) {
    auto& cell = FindControl<Swatch>(picker, "Custom colour 5");
    ChooseFromMenu("Cyan");
    Click(picker, "Add Custom");
    ClickOn(cell);
    // The cells are named from 1 and stored from 0.
    EXPECT_EQ(g_PaintState.customColours[4], MakeColour(0, 255, 255));

    Click(picker, "Add Custom");
    // This edit comes between the button and the click, so the cell is not stored into: the click
    // picks its cyan. Had it stored, the foreground would have stayed white.
    Drag("Red", 2, 0);
    ClickOn(cell);
    EXPECT_EQ(g_PaintState.foreground, MakeColour(0, 255, 255, 255));
}

TEST_F(ColourPickerTest, TheConciseLayoutIsNarrowerAndAsHigh) {
    const QSize full = picker.size();
    Click(picker, "Concise Colour Picker <<");
    EXPECT_FALSE(g_PaintState.fullColourPicker);
    EXPECT_LT(picker.width(), full.width() / 2);
    EXPECT_EQ(picker.height(), full.height());
}

class InfoWindowTest : public AppTest {
protected:
    InfoWindowTest() { RunCommand(ID_INFO_WINDOW); }

    // Children follow their parent in brackets.
    static QString Outline(const QTreeWidgetItem& item) {
        QStringList children;
        for (int index = 0; index < item.childCount(); ++index) children << Outline(*item.child(index));
        return item.text(0) + (children.isEmpty() ? "" : "[" + children.join(u',') + "]");
    }

    // The branches are sorted by name, so the index of one can change whenever a name does.
    QTreeWidgetItem& Root(int index) { return *FindControl<QTreeWidget>(info).topLevelItem(index); }
    QStringList Branches() {
        QStringList branches;
        for (int index = 0; index < FindControl<QTreeWidget>(info).topLevelItemCount(); ++index) {
            branches << Outline(Root(index));
        }
        return branches;
    }

    CInfoWindow& info = GetFloatingWindow<CInfoWindow>(view);
};

TEST_F(InfoWindowTest, EachBranchFollowsItsChangesAndStaysOpen) {
    const QString defaultBrush =
        "<Default Brush>[Bristle Head[Feather: 9,Shape: Circle,X: 31,Y: 31],"
        "Dab Info[Dab Spacing[Natural],No. Dabs: infinite]]";
    const QString wholeEraser = "Eraser[Bump,Colour,Opacity,Self-Illum,Shininess]";
    EXPECT_THAT(Branches(), ElementsAre(defaultBrush, "<Default Paint>[AOE[Normal],Map Types[Colour]]", wholeEraser,
                                        "Materials", "Objects"));
    // The paint's branch, which moves to 2 and back to 1 as the names change. It must still be
    // open at the end.
    Root(1).setExpanded(true);

    // From here on the state is changed without a signal, so the window goes on showing the old
    // values until the signals below are sent one at a time.
    MaterialRecord& material = LoadSquareScene(4, 4, {{true, true}});
    AddLayer(material, MapType::Colour, 0, 0);
    material.name = "Skin";
    g_PaintState.eraserMaps = {{false, true}};
    g_PaintState.currentBrush() = {.Name = "Zig",
                                   .NumberOfDabs = 3,
                                   .DabSpacing = DabSpacingMode::Manual,
                                   .XSpacing = 4,
                                   .YSpacing = 5,
                                   .Brush_Type = BrushType::Bitmap};
    g_PaintState.currentPaint() = {.Name = "fog",
                                   .WashHighlight = WashMode::Wash,
                                   .SpecialPaintNo = PaintType::Blur,
                                   .Dirtiness = 6,
                                   .BitmapPaint = 1,
                                   .UseBumpBitMap = 1,
                                   .AlphaFromTopLeft = 1};
    // Each signal refreshes its own branch and no other. The branches are sorted by name.
    const QString fog = "fog[AOE[Wash: 128],Bitmap Paint[Alpha: Pixel,Bump],Dirt: 6,Special: Blur]";
    emit view.PaintChosen();
    // The paint's branch now sorts after the eraser's and before the materials, so upper and lower
    // case count alike.
    EXPECT_THAT(Branches(), ElementsAre(defaultBrush, wholeEraser, fog, "Materials", "Objects"));
    const QString zig = "Zig[Bitmap Head,Dab Info[Dab Spacing[Manual,X: 4,Y: 5],No. Dabs: 3]]";
    emit view.BrushChosen();
    EXPECT_THAT(Branches(), ElementsAre(wholeEraser, fog, "Materials", "Objects", zig));
    emit view.EraserChanged();
    EXPECT_THAT(Branches(), ElementsAre("Eraser[Bump]", fog, "Materials", "Objects", zig));
    emit view.LayerStacksChanged();
    EXPECT_THAT(Branches(),
                ElementsAre("Eraser[Bump]", fog, "Materials[Skin[Bump[Layer],Colour[Layer,Layer]]]", "Objects", zig));
    EXPECT_TRUE(Root(1).isExpanded());

    g_Scene.objects[0].name = "A name of twenty-one";
    emit view.SceneReplaced();
    // Of the name's 20 characters the branch shows the first 16.
    EXPECT_EQ(Outline(Root(3)), "Objects[A name of twenty]");
    info.close();
    EXPECT_FALSE(g_Scene.infoWindowShown);
}

TEST_F(InfoWindowTest, AMapSwatchOpensTheLevelPopupForItsValue) {
    auto& swatch = FindControl<Swatch>(info, "Opacity");
    OnNextDialog([](QDialog& popup) {
        QTest::keyClick(&FindControl<QSlider>(popup), Qt::Key_End);
        ClickOn(popup, {}, Qt::RightButton);
    });
    ClickOn(swatch);
    EXPECT_THAT(user.messages, ElementsAre("Moo!"));
    // The right click brings up the message and ends at 0, which is where the second popup starts:
    // one step up makes it 1.
    EXPECT_EQ(g_PaintState.opacityValue, 0);

    OnNextDialog([](QDialog& popup) {
        QTest::keyClick(&FindControl<QSlider>(popup), Qt::Key_Up);
        Click(popup, "OK");
    });
    ClickOn(swatch);
    EXPECT_EQ(g_PaintState.opacityValue, 1);
    // The swatch shows the value as a grey, so 1 is painted as (1, 1, 1).
    EXPECT_EQ(swatch.grab().toImage().pixel(swatch.rect().center()), qRgb(1, 1, 1));
}

TEST_F(AppTest, TheControllerWindowAndTheControllersButtonsWorkTogether) {
    ControllerPrefs& prefs = g_Scene.controllerPrefs;
    prefs.devicePresent = true;
    DoControllerAction(view, ControllerAction::MinMaximizeThis);
    const auto& window = GetFloatingWindow<CSpaceControllerDialog>(view);

    QTest::keyClick(&FindControl<QSlider>(window), Qt::Key_End);
    QTest::keyClick(&FindControl<QComboBox>(window, {}, 1), Qt::Key_Down);
    EXPECT_EQ(prefs.sensitivity, 30);
    EXPECT_EQ(prefs.rightButtonAction, ControllerAction::ZoomExtents);
    DoControllerAction(view, ControllerAction::ToggleSingleAxis);
    // The action has switched the setting on, and the click switches it off again. A check box
    // that had not followed the action would be ticked by the click instead.
    Click(window, "Rotate on single axis only");
    EXPECT_FALSE(prefs.singleAxis);

    // The same action minimises the window the first time and restores it the second.
    for (const bool minimised : {true, false}) {
        DoControllerAction(view, ControllerAction::MinMaximizeThis);
        EXPECT_EQ(window.isMinimized(), minimised);
    }
    DoControllerAction(view, ControllerAction::ToggleThisWindow);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
