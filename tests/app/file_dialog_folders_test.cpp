// Where the file dialogs start: the user's files for scenes, maps and pictures, the data folder for the libraries.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>

#include "app/app_test.h"
#include "app/scene_files.h"
#include "app/scene_loading.h"
#include "app/views/bitmap_view_ids.h"
#include "app/views/bitmap_view_window.h"
#include "formats/project.h"
#include "library/paint_state.h"

using testing::ElementsAreArray;

namespace {

// As the dialog shows it, whether or not a name is proposed.
QString StartFolder(const FileRequest& request) {
    const QFileInfo initial(request.initialPath);
    return initial.isDir() ? initial.absoluteFilePath() : initial.absolutePath();
}

class FileDialogFolders : public AppTest {
protected:
    FileDialogFolders() {
        // The program starts in its data folder, and so do these tests.
        g_PaintState.brushLibraryPath = TempPath("Brushes.Dat");
        g_PaintState.paintLibraryPath = TempPath("Paints.Dat");
        LoadSquareScene(8, 8);
    }

    void RunLayerCommand(int id) {
        BitmapViewWindow& window = BitmapViewWindow::Open({1, MapType::Colour, kBaseLayer}, view);
        OnNextDialog([](QDialog& options) { options.accept(); });
        window.Commands().Action(id)->trigger();
        QApplication::processEvents();
    }

    // Opens every dialog once, and returns the folders that they start in: first those of the user's files, then
    // those of the libraries.
    QStringList StartFolders() {
        user.fileRequests.clear();
        for (const int id : {ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_SAVE_ALL_MAPS}) RunCommand(id);
        for (const int id : {ID_BITMAP_OPEN, ID_BITMAP_SAVE}) RunLayerCommand(id);
        for (const int id : {ID_LOAD_BRUSH_FILE, ID_SAVE_PAINT_FILE, ID_MERGE_BRUSH_FILE}) RunCommand(id);
        QStringList folders;
        for (const FileRequest& request : user.fileRequests) folders << StartFolder(request);
        return folders;
    }

    QStringList Expected(const QString& usersFiles) const {
        const QString data = TempPath({});
        return {usersFiles, usersFiles, usersFiles, usersFiles, usersFiles, data, data, data};
    }
};

TEST_F(FileDialogFolders, TheDocumentsFolderComesFirstThenTheLastOneChosenThenHome) {
    EXPECT_THAT(StartFolders(), ElementsAreArray(Expected(QDir::homePath())));

    // A picture saved from a 2D view makes its folder the one to start in.
    const QString pictures = QFileInfo(WriteFile("pictures/old.txt", "")).path();
    user.files = {pictures + "/layer.tga"};
    RunLayerCommand(ID_BITMAP_SAVE);
    ASSERT_TRUE(QFileInfo::exists(pictures + "/layer.tga"));
    EXPECT_THAT(StartFolders(), ElementsAreArray(Expected(pictures)));

    ASSERT_TRUE(QDir().mkpath(TempPath("work")));
    const QString project = SaveProject(TempPath("work/square.vlm"), {}).value();
    ASSERT_EQ(QFileInfo(project).path(), TempPath("work/square.vlm"));
    OpenSceneFile(view, project);
    EXPECT_THAT(StartFolders(), ElementsAreArray(Expected(TempPath("work"))));

    // The folder last chosen follows the same rule: a project opened from the dialog, then a host's scene in its place.
    user.files = {project};
    RunCommand(ID_FILE_OPEN);
    ASSERT_TRUE(ReplaceScene(view, SceneKind::Model, {}, [] {
        LoadSquareScene(8, 8);
        return true;
    }));
    ASSERT_EQ(frame.Document().Path(), "");
    EXPECT_THAT(StartFolders(), ElementsAreArray(Expected(TempPath("work"))));
}

}  // namespace
