/*
 * Tests how scenes are opened, saved, dropped and listed as recent, with the user's answers and
 * file choices prepared in advance and the messages and questions collected for checking. A
 * project is a folder that holds a file of the same name along with its layer images, so saving
 * "a.vlm" gives "a.vlm/a.vlm". Several tests play another program that holds a lock on the project
 * or rewrites its files. They check that a save asks before it overwrites and that a refusal
 * leaves everything as it was.
 */
#include "app/scene_files.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>

#include "app/app_test.h"
#include "app/busy.h"
#include "app/widgets/status_bar.h"
#include "formats/project.h"
#include "library/paint_state.h"
#include "paint/clone_source.h"
#include "paint/undo.h"
#include "platform/files.h"
#include "render/frame.h"
#include "support/other_program_lock.h"
#include "support/project_files.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class SceneFiles : public AppTest {
protected:
    void AcceptNextDialog() {
        OnNextDialog([](QDialog& dialog) { dialog.accept(); });
    }

    // Replaces the scene in memory with a new square one and saves that. The returned path is that
    // of the file inside the project's folder.
    QString SaveSquareProject(const QString& name, const QRect& windowRect = {}) {
        LoadSquareScene(8, 8);
        return SaveProject(TempPath(name), windowRect).value();
    }

    void Drop(const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter({1, 1}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({1, 1}, Qt::CopyAction, &data, Qt::LeftButton, {});
        // Qt's order for a drag: the view has to be entered before it can be dropped on. Both
        // events go straight to the view, and what they post is dealt with before the return.
        QApplication::sendEvent(&view, &enter);
        QApplication::sendEvent(&view, &drop);
        QApplication::processEvents();
    }

    const QString vase = SourcePath("samples/vase.3ds");
    CVelmarisDoc& document = frame.Document();
};

}  // namespace

TEST_F(SceneFiles, AModelComesUpFramedWithBookmarksAndTheBrushReadyToPaint) {
    g_RenderLevel = RenderLevel::WireFrame;
    // A copy under an upper-case name shows that the type is recognised whatever the case of its
    // ending.
    user.files = {WriteFile("VASE.3DS", *ReadWholeFile(vase))};
    // Importing a model puts up a dialog, so its answer has to be ready before the command.
    AcceptNextDialog();
    RunCommand(ID_FILE_OPEN);

    ASSERT_TRUE(g_SceneLoaded);
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_EQ(frame.windowTitle(), "VASE.3DS[*] - Velmaris");
    EXPECT_THAT(document.RecentFiles(), ElementsAre(TempPath("VASE.3DS")));
    const auto [top, bottom] = std::ranges::minmax(g_Scene.screenY);
    // The model is scaled to take up 85% of the view's height, give or take 2 pixels.
    EXPECT_NEAR(bottom - top, view.height() * 0.85, 2);
    EXPECT_EQ(g_Scene.bookmarkCount(), 6);
    EXPECT_EQ(g_Scene.bookmarks[0].view.zoom, g_Scene.zoom);
    EXPECT_FALSE(g_SkipSaveOnExit);

    const QImage unpainted = view.Snapshot();
    QTest::mouseClick(&view, Qt::LeftButton);
    EXPECT_NE(view.Snapshot(), unpainted);
    RunCommand(ID_EDIT_UNDO);
    // Undo has to bring back the very pixels from before the stroke.
    EXPECT_EQ(view.Snapshot(), unpainted);
}

// As does one that the user would not wait for while another program saved the project, which says nothing.
TEST_F(SceneFiles, AFailedLoadSaysWhyAndLeavesNothingOfEitherScene) {
    // One failing load. An empty message means that nothing may be said, and byOpenCommand picks
    // the menu's command over a direct call, as the two word their messages differently.
    struct Case {
        QString path;
        bool byOpenCommand;
        QString message;
        bool heldByAnotherProgram = false;
    };
    const QString junk = WriteFile("junk.3ds", "junk");
    const Case cases[] = {
        {junk, true, "Velmaris experienced problems loading file: junk.3ds"},
        {junk, false, "Bad Mesh File: " + junk},
        {vase, true, "Problems loading materials for file: vase.3ds"},
        {vase, false, "Bad Material Data: " + vase},
        {TempPath("none.vlm"), false, "Error: Unable to open file " + TempPath("none.vlm")},
        {TempPath("square.vlm/square.vlm"), true, {}, true},
    };
    const QString project = SaveSquareProject("square.vlm");
    for (const auto& [path, byOpenCommand, message, heldByAnotherProgram] : cases) {
        SCOPED_TRACE(message.toStdString());
        // Each round starts from a scene that loaded well and then gets an undo step, a clone
        // source and a warning, so that anything left behind by the failed load would show.
        OpenSceneFile(view, project);
        ASSERT_TRUE(g_SceneLoaded);
        RecordUndoRect(1, {0, 0, 2, 2}, kAllMaps);
        g_CloneSource.Set(1, 2, 2);
        view.PostWarning(kPlaceTextWarning, WarningKind::Info);
        const QSignalSpy closing(&view, &CVelmarisView::SceneClosing);
        const QSignalSpy replaced(&view, &CVelmarisView::SceneReplaced);

        user.messages.clear();
        user.saveAnswers = {SaveAnswer::Discard};
        // The mesh of this file is good; turning down the dialog is what makes the load fail at
        // the materials.
        if (path == vase) OnNextDialog([](QDialog& dialog) { dialog.reject(); });
        user.files = {path};
        std::optional<OtherProgramLock> saving;
        // Taken only after the good load above, which has to read the same project. The exclusive
        // lock then keeps the second load waiting until the user gives up.
        if (heldByAnotherProgram) saving.emplace(TempPath("square.vlm"), LOCK_EX);
        user.cancelWaits = heldByAnotherProgram;
        byOpenCommand ? RunCommand(ID_FILE_OPEN) : OpenSceneFile(view, path);

        EXPECT_EQ(user.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        EXPECT_EQ(user.waits.size(), heldByAnotherProgram ? 1 : 0);
        EXPECT_FALSE(g_SceneLoaded);
        EXPECT_EQ(g_Scene.objectCount, kNoScene);
        // A failed load must still send both signals, once each, or the pages would be left
        // between two scenes.
        EXPECT_EQ(closing.count(), 1);
        EXPECT_EQ(replaced.count(), 1);
        EXPECT_FALSE(IsUndoAvailable());
        EXPECT_EQ(g_CloneSource.sourceMaterial, CloneSource::kNone);
        EXPECT_EQ(g_Scene.warningKind, WarningKind::None);
        EXPECT_FALSE(view.IsWarningButtonLit());
        EXPECT_EQ(frame.windowTitle(), "Untitled[*] - Velmaris");
        EXPECT_EQ(frame.Status().ShownText(), "Ready");
        // Nothing is expected of the click except that it does no harm without a scene.
        QTest::mouseClick(&view, Qt::LeftButton);
    }
}

TEST_F(SceneFiles, ADroppedProjectKeepsItsViewProtectsTheLibrariesAndSavesWithoutADialog) {
    LoadSquareScene(8, 8);
    g_Scene.rotY = 77;
    g_PaintState.currentTool = ToolId::Brush;
    const QString project = SaveProject(TempPath("first.vlm"), {}).value();
    const QString other = SaveSquareProject("second.vlm");
    g_Scene.rotY = 0;
    view.Panel().ShowPage(PageId::BrushPaint);
    {
        const BusyScope busy;
        // While the program is busy a drop is ignored, so the document still has no path.
        Drop({project});
    }
    EXPECT_EQ(document.Path(), "");

    // Of several files dropped together, only the first is opened.
    Drop({project, other});
    EXPECT_EQ(document.Path(), project);
    EXPECT_EQ(g_Scene.rotY, 77);
    // A project brings the bookmarks it was saved with, here none, where a fresh model is given
    // six.
    EXPECT_EQ(g_Scene.bookmarkCount(), 0);
    EXPECT_EQ(g_PaintState.currentTool, ToolId::Brush);
    EXPECT_TRUE(g_SkipSaveOnExit);

    g_Scene.rotY = 88;
    RunCommand(ID_FILE_SAVE);
    // Changed in memory only: the reload must go back to the 88 that was saved.
    g_Scene.rotY = 99;
    RunCommand(ID_RELOAD);
    EXPECT_EQ(g_Scene.rotY, 88);
    EXPECT_THAT(user.fileRequests, IsEmpty());
}

TEST_F(SceneFiles, SavingAModelAsksForANameAndNeverWritesToTheProjectBefore) {
    OpenSceneFile(view, SaveSquareProject("before.vlm"));
    AcceptNextDialog();
    OpenSceneFile(view, vase);

    const QStringList recentFiles = document.RecentFiles();
    // One name for each save: a type that can't be written, a path that runs through a plain file
    // as if it were a folder, and a good one.
    user.files = {TempPath("vase.obj"), WriteFile("blocked", "") + "/vase.vlm", TempPath("vase.vlm")};
    for (int failure = 1; failure <= 2; ++failure) {
        RunCommand(ID_FILE_SAVE);
        EXPECT_EQ(user.messages.size(), failure);
        // A save that wrote nothing must not look like one that worked, nor lead the next Save to the same name.
        EXPECT_EQ(document.Path(), vase);
        EXPECT_EQ(document.RecentFiles(), recentFiles);
    }
    EXPECT_EQ(user.messages.value(0), "obj filetype not yet supported");
    EXPECT_FALSE(QFileInfo::exists(TempPath("vase.obj")));
    RunCommand(ID_FILE_SAVE);
    EXPECT_EQ(document.Path(), TempPath("vase.vlm/vase.vlm"));
    EXPECT_EQ(document.RecentFiles().value(0), document.Path());
}

TEST_F(SceneFiles, AProjectsWindowIsKeptOnTheScreen) {
    const QRect screen = frame.screen()->availableGeometry();
    constexpr int kHuge = std::numeric_limits<int>::max();
    // The first window lies wholly off the screen. The second is 2147483646 wide, one less than
    // the largest int, so adding to its width or edges can easily overflow.
    for (const QRect& saved :
         {QRect(9000, -9000, 700, 560), QRect(QPoint(-kHuge / 2, 0), QPoint(kHuge / 2 - 1, 9000))}) {
        OpenSceneFile(view, SaveSquareProject("far.vlm", saved));
        QApplication::processEvents();
        EXPECT_TRUE(screen.contains(frame.frameGeometry()));
        EXPECT_EQ(frame.frameGeometry().size(), saved.size().boundedTo(screen.size()));
        // The frame buffer must have followed the view to its new size.
        EXPECT_EQ(g_Scene.frameBuffer.Bounds(), view.rect());
    }
}

TEST_F(SceneFiles, FourRecentFilesOutliveTheRunAndOneThatHasGoneLeavesTheSceneAlone) {
    const QString project = SaveSquareProject("R&D.vlm");
    // Adding the project again moves it up instead of listing it twice, and the sixth call leaves
    // no room for "/a" among the four.
    for (const QString& path : QStringList{"/a", project, "/b", "/c", project, "/gone"}) document.AddRecentFile(path);
    ASSERT_TRUE(document.SaveRecentFiles());
    CVelmarisDoc nextRun;
    nextRun.LoadRecentFiles();
    EXPECT_THAT(nextRun.RecentFiles(), ElementsAre("/gone", project, "/c", "/b"));
    // A single & in a menu's text marks the shortcut letter, so the one in the name is doubled.
    EXPECT_EQ(frame.Commands().Action(ID_FIRST_RECENT_FILE + 1)->text(), "&2 R&&D.vlm");

    // The same position twice means two different files: the project is second at first, but
    // opening it moves it to the top, and "/gone" becomes second.
    RunCommand(ID_FIRST_RECENT_FILE + 1);
    RunCommand(ID_FIRST_RECENT_FILE + 1);
    EXPECT_THAT(user.messages, ElementsAre("/gone was not found."));
    EXPECT_THAT(document.RecentFiles(), ElementsAre(project, "/c", "/b"));
    EXPECT_EQ(document.Path(), project);
    EXPECT_TRUE(g_SceneLoaded);
}

TEST_F(SceneFiles, ASaveOverWorkThatAnotherWindowSavedAsksFirst) {
    const QString project = SaveSquareProject("shared.vlm");
    OpenSceneFile(view, project);
    RunCommand(ID_FILE_SAVE);
    ASSERT_THAT(user.questions, IsEmpty()) << "nothing else has saved it";

    // Another window adds a layer and saves.
    const QByteArray theirs = *ReadWholeFile(project) + "theirs";
    ASSERT_TRUE(ReplaceFile(project, theirs));
    // A layer that the scene in this window doesn't have, so a save from here would remove its
    // file.
    const QString theirLayer = WriteFile("shared.vlm/M1CM2.pcx", "their layer");
    user.answers = {false};
    RunCommand(ID_FILE_SAVE);
    ASSERT_THAT(user.questions,
                ElementsAre("shared.vlm has changed on disk since Velmaris opened or last saved it, perhaps in another "
                            "window.\nSave over it, and lose those changes?"));
    EXPECT_EQ(ReadWholeFile(project), theirs);
    EXPECT_TRUE(QFileInfo::exists(theirLayer));

    user.answers = {true};
    RunCommand(ID_FILE_SAVE);
    RunCommand(ID_FILE_SAVE);
    // One question was refused and one accepted. The last save asks nothing, because the save
    // before it took note of the files as it left them.
    EXPECT_EQ(user.questions.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(theirLayer));
}

// Closing with unsaved painting, the user chooses to save, and will not wait for another program that reads the
// project: nothing is written or asked besides, and the painting and its window stay, marked as unsaved.
TEST_F(SceneFiles, ASaveThatTheUserWillNotWaitForKeepsThePaintingUnsaved) {
    const QString project = SaveSquareProject("shared.vlm");
    OpenSceneFile(view, project);
    document.SetModified(true);
    const QByteArray saved = *ReadWholeFile(project);
    // A shared lock, as a reader holds it: others may still read the project, but a save has to
    // wait for it.
    const OtherProgramLock reader(TempPath("shared.vlm"), LOCK_SH);
    user.cancelWaits = true;
    user.saveAnswers = {SaveAnswer::Save};
    // The save was given up, so the scene may not be discarded and closing is called off.
    EXPECT_FALSE(MayDiscardScene(view));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(ReadWholeFile(project), saved);
    EXPECT_EQ(user.waits.size(), 1);
    EXPECT_THAT(user.questions, ElementsAre(SaveQuestion("shared.vlm")));
    EXPECT_THAT(user.messages, IsEmpty());
    EXPECT_EQ(frame.Status().ShownText(), "Ready");
}

TEST_F(SceneFiles, AProjectReachedThroughALinkIsSavedWhereItsFileIsAndShownByTheLinksName) {
    // Desktop/art.vlm leads to the project probe.vlm; a picture of the user's lies beside the link.
    ASSERT_TRUE(QDir().mkpath(TempPath("art")));
    ASSERT_EQ(SaveSquareProject("art/probe.vlm"), TempPath("art/probe.vlm/probe.vlm"));
    // Named like a layer file. A save that worked in the link's folder instead of the project's
    // might take it for its own.
    const QString mine = WriteFile("Desktop/M1CM0.pcx", "mine");
    const QString link = TempPath("Desktop/art.vlm");
    ASSERT_TRUE(QFile::link("../art/probe.vlm/probe.vlm", link));
    const QString painted = TempPath("art/probe.vlm/M1CM1.pcx");

    // Save As onto the link, then Open through it, paint and Save.
    LoadSquareScene(8, 8).CurrentImage(MapType::Colour).Fill(1);
    // The first is for Save As, the second for Open.
    user.files = {link, link};
    RunCommand(ID_FILE_SAVE_AS);
    const QByteArray saved = *ReadWholeFile(painted);
    RunCommand(ID_FILE_OPEN);
    // The layer filled with 1 comes back, so opening through the link finds the images beside the
    // real file.
    EXPECT_EQ(*g_Scene.materials[1].CurrentImage(MapType::Colour).bits(), 1);
    EXPECT_EQ(frame.windowTitle(), "art.vlm[*] - Velmaris");
    EXPECT_EQ(document.RecentFiles().value(0), link);
    QTest::mouseClick(&view, Qt::LeftButton);
    RunCommand(ID_FILE_SAVE);

    // Saving through the link must not be mistaken for a change made by someone else.
    EXPECT_THAT(user.messages + user.questions, IsEmpty());
    EXPECT_NE(ReadWholeFile(painted), saved);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Nothing may have been written beside the link: only the user's picture and the link itself
    // are there.
    EXPECT_THAT(QDir(TempPath("Desktop")).entryList(QDir::Files | QDir::System | QDir::Hidden),
                UnorderedElementsAre("M1CM0.pcx", "art.vlm"));
    EXPECT_EQ(ReadWholeFile(mine), "mine");
}

TEST_F(SceneFiles, ASaveOverALayerFileThatAnotherProgramRewroteAsksFirst) {
    const QString project = SaveSquareProject("shared.vlm");
    const QString layer = TempPath("shared.vlm/M1CM1.pcx");
    OpenSceneFile(view, project);
    // The first round tests the state noted on opening, the second the one noted by the save that
    // ends the first round.
    for (const char* since : {"opened", "last saved"}) {
        SCOPED_TRACE(since);
        // In place, as an image editor may write it.
        QFile theirs(layer);
        // Only the layer is rewritten, and the project file stays as it was, so a check of that
        // file alone would miss the change.
        ASSERT_TRUE(theirs.open(QIODevice::WriteOnly | QIODevice::Truncate) && theirs.write("theirs") == 6);
        theirs.close();
        const QByteArray before = *ReadWholeFile(project);
        user.questions.clear();
        user.answers = {false};
        RunCommand(ID_FILE_SAVE);
        EXPECT_THAT(user.questions,
                    ElementsAre("shared.vlm has changed on disk since Velmaris opened or last saved "
                                "it, perhaps in another window.\nSave over it, and lose those changes?"));
        EXPECT_EQ(ReadWholeFile(layer), "theirs");
        EXPECT_EQ(ReadWholeFile(project), before);

        user.answers = {true};
        RunCommand(ID_FILE_SAVE);
        // The list was cleared at the start of the round, so this is one question for each of the
        // two saves.
        EXPECT_EQ(user.questions.size(), 2);
        EXPECT_NE(ReadWholeFile(layer), "theirs");
    }
}
