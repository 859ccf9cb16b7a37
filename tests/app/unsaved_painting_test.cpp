// Unsaved painting: what counts as such, the title's mark of it, and the question before anything throws it away.
#include <functional>

#include <QDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QWindow>

#include "app/app_test.h"
#include "app/scene_files.h"
#include "app/views/bitmap_view.h"
#include "app/views/bitmap_view_ids.h"
#include "app/views/bitmap_view_window.h"
#include "formats/project.h"
#include "paint/undo.h"
#include "support/project_files.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Starts each test with a freshly opened, unmodified project, and with a second project that the
// tests can open in its place.
class UnsavedPainting : public AppTest {
protected:
    UnsavedPainting() {
        LoadSquareScene(8, 8);
        // The path that SaveProject returns is kept, not the one asked for, since the two can
        // differ: the last test asks for vase.vlm and ends up with vase.vlm/vase.vlm.
        other = SaveProject(TempPath("other.vlm"), {}).value();
        project = SaveProject(TempPath("square.vlm"), {}).value();
        OpenSceneFile(view, project);
    }

    // Without a position, mouseClick hits the middle of the widget.
    void Paint() { QTest::mouseClick(&view, Qt::LeftButton); }
    // Refers to the live composite, so a test that compares before and after has to copy it into a
    // CDIB first.
    static const CDIB& Colours() { return g_Scene.materials[1].Composite(MapType::Colour); }

    // Has to be called before the action that opens the dialog, as that action does not return
    // until the dialog is closed.
    void AcceptNextDialog() {
        OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    }

    // Sends the enter event before the drop, as a real drag does, and then runs whatever was
    // queued, so that callers can check the result at once.
    void Drop(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter({1, 1}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({1, 1}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&view, &enter);
        QApplication::sendEvent(&view, &drop);
        QApplication::processEvents();
    }

    QString project;
    QString other;
    CVelmarisDoc& document = frame.Document();
};

TEST_F(UnsavedPainting, PaintingLayersAndImageCommandsCountButMovingAndChoosingDoNot) {
    // Qt replaces the [*] on screen with the modified mark; windowTitle() still returns it as
    // written.
    EXPECT_EQ(frame.windowTitle(), "square.vlm[*] - Velmaris");
    EXPECT_FALSE(frame.isWindowModified());
    // Filled by the case that opens a 2D view and used by the two after it. The order of the cases
    // matters elsewhere too: undo needs the stroke before it, redo needs the undo, and deleting
    // needs the new layer.
    BitmapViewWindow* flat = nullptr;
    const struct {
        const char* what;
        std::function<void()> act;
        bool counts;
    } cases[] = {
        {"moving the view", [&] { RunCommand(ID_ZOOM_EXTENTS); }, false},
        {"choosing tools",
         [&] {
             RunCommand(ID_FILL_TOOL);
             RunCommand(ID_BRUSH_TOOL);
         },
         false},
        {"a stroke", [&] { Paint(); }, true},
        {"undo", [&] { RunCommand(ID_EDIT_UNDO); }, true},
        {"redo", [&] { RunCommand(ID_REDO); }, true},
        {"a stroke with undo off",
         [&] {
             // With undo off there is no undo step to go by, yet the stroke must still count as
             // unsaved.
             ChangeUndoPreferences(false, 1);
             Paint();
         },
         true},
        {"a new layer",
         [&] {
             AcceptNextDialog();
             RunCommand(ID_NEW_LAYER);
         },
         true},
        {"deleting a layer",
         [&] {
             user.answers = {true};
             RunCommand(ID_DELETE_LAYER);
         },
         true},
        {"opening a 2D view",
         [&] {
             flat = &BitmapViewWindow::Open({1, MapType::Colour, kBaseLayer}, view);
         },
         false},
        {"a stroke in a 2D view",
         [&] {
             QTest::mouseClick(flat->View().viewport(), Qt::LeftButton, {}, {2, 2});
         },
         true},
        {"an image command",
         [&] {
             flat->Commands().Action(ID_BITMAP_INVERT)->trigger();
             QApplication::processEvents();
         },
         true},
    };
    for (const auto& [what, act, counts] : cases) {
        SCOPED_TRACE(what);
        // Cleared before each case, so that a mark left by an earlier one cannot pass for this
        // one's.
        document.SetModified(false);
        act();
        EXPECT_EQ(document.IsModified(), counts);
        EXPECT_EQ(frame.isWindowModified(), counts);
    }
}

TEST_F(UnsavedPainting, EveryWayOfThrowingItAwayAsksFirstAndOnlyCancelKeepsIt) {
    // Gives the list of recent files a second entry, for the route that picks ID_FIRST_RECENT_FILE
    // + 1.
    document.AddRecentFile(other);
    const struct {
        const char* route;
        std::function<void()> take;
    } routes[] = {
        {"Open",
         [&] {
             user.files = {other};
             RunCommand(ID_FILE_OPEN);
         }},
        {"a recent file", [&] { RunCommand(ID_FIRST_RECENT_FILE + 1); }},
        {"Reload", [&] { RunCommand(ID_RELOAD); }},
        {"a dropped file", [&] { Drop(other); }},
        {"Exit", [&] { RunCommand(ID_APP_EXIT); }},
        {"the window's close button", [&] { frame.windowHandle()->close(); }},
    };
    for (const auto& [route, take] : routes) {
        SCOPED_TRACE(route);
        // Exit hides the window, so it has to be shown again for the route that follows. Showing
        // it also makes sure that windowHandle() is not null.
        frame.show();
        // Clears what the last round may have left modified, or opening the project would itself
        // ask the question.
        document.SetModified(false);
        OpenSceneFile(view, project);
        Paint();
        const CDIB painted = Colours();
        const auto generation = g_Scene.generation;
        // Some routes replace the scene, which changes its generation, and others close the
        // window; either counts as taken.
        const auto taken = [&] { return !frame.isVisible() || g_Scene.generation != generation; };

        user.questions.clear();
        user.saveAnswers = {SaveAnswer::Cancel};
        take();
        EXPECT_THAT(user.questions, ElementsAre(SaveQuestion("square.vlm")));
        EXPECT_FALSE(taken());
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(document.Path(), project);
        EXPECT_TRUE(Colours() == painted);

        // The questions are not cleared between the two tries, so the list below holds one from
        // each.
        user.saveAnswers = {SaveAnswer::Discard};
        take();
        EXPECT_TRUE(taken());
        EXPECT_THAT(user.questions, ElementsAre(SaveQuestion("square.vlm"), SaveQuestion("square.vlm")));
        EXPECT_TRUE(user.saveAnswers.empty());
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

TEST_F(UnsavedPainting, SaveWorksAsCtrlSAndASaveThatDoesNotHappenThrowsNothingAway) {
    Paint();
    const CDIB painted = Colours();
    user.saveAnswers = {SaveAnswer::Save};
    // A file name is on offer, so if the save did ask for one, the request would show up below.
    user.files = {TempPath("never.vlm")};
    EXPECT_TRUE(frame.close());
    EXPECT_FALSE(document.IsModified());
    EXPECT_THAT(user.fileRequests, IsEmpty()) << "a project is saved under its own name";
    frame.show();
    OpenSceneFile(view, project);
    EXPECT_TRUE(Colours() == painted);

    AcceptNextDialog();
    OpenSceneFile(view, SourcePath("samples/vase.3ds"));
    Paint();
    const QString vase = document.Path();
    // A path beneath a plain file, where no folder can be made, so that this save fails.
    const QString blocked = WriteFile("blocked", "") + "/vase.vlm";
    // In turn a cancelled file dialog, an unsupported type, a path that cannot be written and a
    // good one. The good one has to come last, as it clears the modified mark and changes the
    // document's path.
    for (const QString& saveAs : {QString(), TempPath("vase.obj"), blocked, TempPath("vase.vlm")}) {
        SCOPED_TRACE(saveAs.toStdString());
        user.saveAnswers = {SaveAnswer::Save};
        user.files = {saveAs};
        if (saveAs.isEmpty()) user.files.clear();
        const bool saved = saveAs == TempPath("vase.vlm");
        EXPECT_EQ(frame.close(), saved);
        EXPECT_EQ(document.IsModified(), !saved);
        EXPECT_EQ(document.Path(), saved ? TempPath("vase.vlm/vase.vlm") : vase);
    }
    const QString aboutVase = SaveQuestion("vase.3ds");
    EXPECT_THAT(user.questions, ElementsAre(SaveQuestion("square.vlm"), aboutVase, aboutVase, aboutVase, aboutVase));
    EXPECT_EQ(user.messages.value(0), "obj filetype not yet supported");
    // From the unsupported type and the blocked path; cancelling the file dialog says nothing.
    EXPECT_EQ(user.messages.size(), 2);

    // Reload then reads the project that was just written, not the model.
    frame.show();
    AcceptNextDialog();
    OpenSceneFile(view, vase);
    Paint();
    const CDIB paintedVase = Colours();
    user.saveAnswers = {SaveAnswer::Save};
    user.files = {TempPath("again.vlm")};
    RunCommand(ID_RELOAD);
    EXPECT_EQ(document.Path(), TempPath("again.vlm/again.vlm"));
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(Colours() == paintedVase);
}

}  // namespace
