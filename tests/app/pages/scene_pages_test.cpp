/*
 * Tests the pages that list or set parts of the scene: objects, bookmarks, layers, lights and 3D
 * output. Most tests open a page by its command, work its controls, and compare the scene's
 * globals with what the page shows. A load is played by ReplaceScene, whose signals tell the pages
 * to drop their rows and later to read the new state. Layer tests read one texel of a material's
 * composite, which tells by its value which layer is on top.
 */
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>

#include "app/pages/page_test.h"
#include "scene/preferences.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScenePages : public PageTest {
protected:
    void ClickNewAndEnter(const QString& name) {
        // Set up before the click, because the dialog opens in the course of it.
        OnNextDialog([=](QDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>(), name);
            Click(dialog, "OK");
        });
        Click(panel, "New");
    }

    void ClickTab(MapChoice map) {
        QTabBar& tabs = Find<QTabBar>();
        // The map's number serves as the tab's index, so the tabs must stand in the order of
        // MapChoice.
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(static_cast<int>(map)).center());
    }
};

TEST_F(ScenePages, ObjectButtonsChangeOneFlagOfTheSelectedObjects) {
    // The list sorts by name without regard to case, so its rows run opposite to this order: row 1
    // is Door, and row 2 is wheel at index 0.
    g_Scene.objects = {{.name = "wheel", .flags = 1}, {.name = "Door"}, {.name = "axle"}};
    const auto flags = [] {
        return std::array{g_Scene.objects[0].flags, g_Scene.objects[1].flags, g_Scene.objects[2].flags};
    };
    RunCommand(ID_OBJECTS_WINDOW);
    QListWidget& list = Find<QListWidget>();
    ASSERT_THAT(Rows(list), ElementsAre("axle", "Door", "wheel"));

    DoubleClickRow(list, 1);
    EXPECT_THAT(flags(), ElementsAre(1, 2, 0));
    // Shift extends the selection from Door to wheel, so the buttons below act on both and leave
    // axle at 0.
    DoubleClickRow(list, 2, Qt::ShiftModifier);
    Click(panel, "Freeze");
    // Freeze adds 4: wheel goes from 1 to 5, Door from 2 to 6.
    EXPECT_THAT(flags(), ElementsAre(5, 6, 0));
    Click(panel, "Hide");
    Click(panel, "UnFreeze");
    // Hide adds 2, taking wheel from 5 to 7 while Door already has it. UnFreeze then takes 4 from
    // both, which leaves 3 and 2.
    EXPECT_THAT(flags(), ElementsAre(3, 2, 0));
    Click(panel, "Show");
    EXPECT_THAT(flags(), ElementsAre(1, 0, 0));
}

TEST_F(ScenePages, RowsNeverOutliveTheirScene) {
    for (const int command : {ID_OBJECTS_WINDOW, ID_BOOKMARKS_WINDOW, ID_LAYERS_WINDOW}) {
        SCOPED_TRACE(command);
        ReplaceScene([] {
            LoadSquareScene(4, 4);
            g_Scene.bookmarks.resize(1);
        });
        RunCommand(command);
        EXPECT_FALSE(Rows(Find<QListWidget>()).isEmpty());
        ReplaceScene([&] {
            // Runs between the two signals: the rows must be gone before the load replaces what
            // they stand for.
            EXPECT_THAT(Rows(Find<QListWidget>()), IsEmpty());
            LoadSquareScene(4, 4);
            g_Scene.bookmarks.resize(1);
        });
        EXPECT_FALSE(Rows(Find<QListWidget>()).isEmpty());
    }
}

TEST_F(ScenePages, BookmarksAreStoredDeletedAndRecalled) {
    RunCommand(ID_BOOKMARKS_WINDOW);
    QListWidget& list = Find<QListWidget>();
    for (const char* name : {"Nose", "Ear", ""}) {
        // Gives each bookmark a view of its own, so that recalling the wrong one would show.
        g_Scene.lightB += 7;
        ClickNewAndEnter(name);
    }
    const ViewBlock lastView = g_Scene.View();

    user.answers = {true, true};
    Click(panel, "Delete");
    EXPECT_THAT(user.messages, ElementsAre("Please select a View Bookmark to delete"));
    ClickRow(list, 1);
    Click(panel, "Delete");
    EXPECT_THAT(Rows(list), ElementsAre("Nose", ""));

    g_Scene.View() = {};
    // With Ear deleted, row 1 is the unnamed bookmark. Its view comes back only if the rows and
    // the bookmarks stayed in step.
    DoubleClickRow(list, 1);
    EXPECT_EQ(g_Scene.View(), lastView);

    g_Scene.bookmarks.resize(20);
    Click(panel, "New");
    EXPECT_TRUE(user.messages.last().startsWith("A maximum of 20 View Bookmarks"));
}

TEST_F(ScenePages, TheLightsShareOneUnitAndWaitForApplyUnlessUpdatingAutomatically) {
    g_AutoUpdate = false;
    g_AmbientLevel = 0x2000;
    RunCommand(ID_LIGHTS_WINDOW);
    Find<QSlider>(0).setValue(0xF000);
    Find<QSlider>(2).setValue(77);
    EXPECT_EQ(g_AmbientLevel, 0x2000);
    Click(panel, "Apply");
    // Ambient gets what diffuse leaves of 0x10000: 0x10000 - 0xF000 = 0x1000. None of the three
    // values was stored before Apply.
    EXPECT_EQ(std::tuple(g_DiffuseLevel, g_AmbientLevel, g_BackgroundColour), std::tuple(0xF000, 0x1000, 77));

    Click(panel, "Auto-Update");
    RunCommand(ID_AMBIENT_SPOT_MIX);
    EXPECT_EQ(std::pair(g_DiffuseLevel, g_AmbientLevel), std::pair(0x7FFF, 0x7FFF));
    QTest::keyClick(&Find<QSlider>(1), Qt::Key_End);
    // End takes ambient to 0xFFFF, which leaves diffuse 1. With automatic updating on, no Apply is
    // needed.
    EXPECT_EQ(std::pair(g_DiffuseLevel, g_AmbientLevel), std::pair(1, 0xFFFF));
}

TEST_F(ScenePages, HiddenPagesTakeUpAProjectsPreferences) {
    g_AutoUpdate = true;
    // Each page is shown once, so that it holds the old values, and the brush page then hides the
    // other two.
    for (const int command : {ID_LIGHTS_WINDOW, ID_3D_OUT, ID_BRUSH_TOOL}) RunCommand(command);
    ReplaceScene([] {
        g_DiffuseLevel = 100;
        g_AmbientLevel = 200;
        g_NewBitmapPrefix = "take2";
    });
    // Would write the old slider values over the project's if the hidden page had not taken up the
    // new ones.
    RunCommand(ID_APPLY_LIGHTING);
    EXPECT_EQ(std::pair(g_DiffuseLevel, g_AmbientLevel), std::pair(100, 200));

    RunCommand(ID_3D_OUT);
    QTest::keyClicks(&Find<QLineEdit>(), QString(40, u'_'));
    Click(panel, "Generate New Bitmaps");
    Click(panel, "Go!");
    // The typing is added to the five letters of "take2", and the field stops at 32 characters, so
    // 27 of the 40 underscores fit.
    EXPECT_EQ(g_NewBitmapPrefix, QString("take2").leftJustified(32, u'_'));
    EXPECT_FALSE(g_OverwriteOldBitmaps);
}

TEST_F(ScenePages, LayersAreListedTopFirstAndChangesReachTheComposite) {
    AddLayer(material, MapType::Bump, 40, 255);
    RunCommand(ID_LAYERS_WINDOW);
    const QSignalSpy changes(&view, &CVelmarisView::LayerStacksChanged);
    QListWidget& list = Find<QListWidget>();
    ClickTab(MapChoice::Bump);
    ClickNewAndEnter("Dents");
    EXPECT_THAT(Rows(list), ElementsAre("Dents", "Layer 2", "Bump Base Layer", "Renderer Layer (View Only)"));

    ClickRow(list, 1);
    Click(panel, "Demote");
    EXPECT_EQ(list.currentRow(), 2);
    // Layer 2 has sunk below the base layer, whose 128 now covers its 40. The new layer above them
    // lets both values through.
    EXPECT_EQ(*material.Composite(MapType::Bump).Texel(7, 7), 128);
    RunCommand(ID_DEMOTE_LAYER);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(*material.Composite(MapType::Bump).Texel(7, 7), 40);
    // One for the new layer and one for each demotion; changing tabs and rows adds none.
    EXPECT_EQ(changes.count(), 3);

    ClickRow(list, 3);
    EXPECT_FALSE(material.HasCurrentLayer(MapType::Bump));
}

TEST_F(ScenePages, TheObjectShowsTheSelectedLayerAloneExactlyWhileTheBoxIsChecked) {
    AddLayer(material, MapType::Colour, 90, 255);
    AddLayer(material, MapType::Bump, 40, 255);
    const auto shown = [&] { return *material.Composite(MapType::Colour).Texel(7, 7); };
    RunCommand(ID_LAYERS_WINDOW);
    ClickRow(Find<QListWidget>(), 1);
    Click(panel, "Render Layer on Object");
    EXPECT_EQ(shown(), 128);
    Click(panel, "Render Layer on Object");
    EXPECT_EQ(shown(), 90);

    Click(panel, "Render Layer on Object");
    ClickTab(MapChoice::Bump);
    // The bump layer's 40 appears in the colour composite, since that is what the object shows.
    EXPECT_EQ(shown(), 40);
    ClickRow(Find<QListWidget>(), 2);
    EXPECT_FALSE(FindButton(panel, "Render Layer on Object").isChecked());
    EXPECT_EQ(shown(), 90);
}

// Each change is drawn by a frame of its own: a repaint alone would show the frame from before.
TEST_F(ScenePages, WhatThePagesChangeInTheSceneIsDrawn) {
    AddLayer(material, MapType::Colour, 90, 255);
    g_Scene.zoom = 20;
    g_Scene.bookmarks = {{"Nearer", {.zoom = 40}}};
    // Leaves Apply as the one step that can bring the moved slider into the picture.
    g_AutoUpdate = false;

    RunCommand(ID_LIGHTS_WINDOW);
    Find<QSlider>(0).setValue(0x2000);
    EXPECT_TRUE(RedrawsView([&] { Click(panel, "Apply"); }));

    RunCommand(ID_LAYERS_WINDOW);
    EXPECT_TRUE(RedrawsView([&] { Click(panel, "Render Layer on Object"); }));

    RunCommand(ID_BOOKMARKS_WINDOW);
    EXPECT_TRUE(RedrawsView([&] { DoubleClickRow(Find<QListWidget>(), 0); }));

    RunCommand(ID_OBJECTS_WINDOW);
    ClickRow(Find<QListWidget>(), 0);
    EXPECT_TRUE(RedrawsView([&] { Click(panel, "Hide"); }));
}

}  // namespace
