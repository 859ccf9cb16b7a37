#include "app/scene_files.h"

#include <utility>

#include <QFileInfo>

#include "app/busy.h"
#include "app/dialogs/layer_question_dialogs.h"
#include "app/main_frame.h"
#include "app/scene_loading.h"
#include "app/views/main_view.h"
#include "app/window_placement.h"
#include "formats/map_search.h"
#include "formats/mesh_import.h"
#include "formats/project.h"
#include "platform/file_stamp.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "render/normals.h"

namespace {

constexpr char kProjectExtension[] = "vlm";

// How a model is named in the status bar, and what is said when its load fails.
struct Wording {
    QString name;
    const char* badMesh;
    const char* badMaterials;
};

bool IsProject(const QString& path) {
    return ExtensionOf(path) == kProjectExtension;
}

bool ReadModel(CVelmarisView& view, const QString& path, const Wording& wording) {
    const QString extension = ExtensionOf(path);
    if (!ImportMeshFile(path, extension, g_Scene)) {
        TellUser(wording.badMesh + wording.name);
        return false;
    }

    view.SetStatusText(PleaseWait("Reading in material bitmaps for " + wording.name));
    LayerQuestionDialogs questions;
    if (!LoadMaterialMaps(g_Scene, questions)) {
        TellUser(wording.badMaterials + wording.name);
        return false;
    }

    if (extension != "lwo") {
        view.SetStatusText(PleaseWait("Creating Normal Arrays for " + wording.name));
        BuildNormals(g_Scene, false);
    }
    return true;
}

bool ReadProject(CVelmarisView& view, const QString& path, FileStamps& stamps) {
    std::optional<LoadedProject> project = LoadProject(path);
    if (!project) return false;
    PlaceWindow(view.Frame(), project->windowRect);
    stamps = std::move(project->stamps);
    return true;
}

bool Open(CVelmarisView& view, const QString& path, const Wording& wording) {
    const bool project = IsProject(path);
    FileStamps stamps;
    const auto read = [&] {
        if (project) return ReadProject(view, path, stamps);
        // Taken first: a change while the file is read must count as one.
        stamps = StampsOf({path});
        return ReadModel(view, path, wording);
    };
    if (!ReplaceScene(view, project ? SceneKind::Project : SceneKind::Model, PleaseWait("Reading file " + path),
                      read)) {
        return false;
    }
    // As the user gave it, a link included: the title and the recent files show it, and the save resolves it again.
    view.Frame().Document().SetPath(path);
    view.Frame().Document().SetStamps(std::move(stamps));
    if (project) view.Frame().Document().AddRecentFile(path);
    return true;
}

// Another program, or another window of this one, may have saved the document's project, or changed one of its layer
// files, since this one read or wrote them. Saving over it would lose that work, and delete its layer files as stale.
// The stamps that the files must still have for the save to go ahead unasked; none when the project is another.
FileStamps StampsToKeep(const CVelmarisDoc& document, const QString& path) {
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty() || file != QFileInfo(document.Path()).canonicalFilePath()) return {};
    return document.Stamps();
}

bool MaySaveOver(const QString& path) {
    return AskUser(FileNameOf(path) +
                       " has changed on disk since Velmaris opened or last saved it, perhaps in another "
                       "window.\nSave over it, and lose those changes?",
                   Answers::YesNoDefaultNo);
}

// On success the document takes the path that the project has now.
bool SaveTo(CVelmarisView& view, const QString& path) {
    CVelmarisDoc& document = view.Frame().Document();
    FileStamps expected = StampsToKeep(document, path);
    if (!AreUnchanged(expected)) {
        if (!MaySaveOver(path)) return false;
        expected.clear();
    }
    const auto saveOver = [&](const FileStamps& unchanged) {
        const BusyScope busy;
        const WaitCursor wait;
        view.SetStatusText(PleaseWait("Saving file " + path));
        ProjectSave save = SaveProjectOver(path, view.Frame().frameGeometry(), unchanged);
        view.SetStatusText("Ready");
        return save;
    };
    // The files are checked again under the folder's lock, for which a save of another window may have been waited.
    ProjectSave save = saveOver(expected);
    if (save.changedOnDisk && MaySaveOver(path)) save = saveOver({});
    if (!save.path) return false;

    document.SetPath(*save.path);
    document.SetStamps(std::move(save.stamps));
    document.AddRecentFile(*save.path);
    document.SetModified(false);
    return true;
}

// Without asking.
void OpenNamedFile(CVelmarisView& view, const QString& path) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    Open(view, fullPath, {fullPath, "Bad Mesh File: ", "Bad Material Data: "});
    view.SetStatusText("Ready");
}

}  // namespace

bool MayDiscardScene(CVelmarisView& view) {
    const CVelmarisDoc& document = view.Frame().Document();
    if (!document.IsModified()) return true;
    const QString question =
        "The document \"%1\" has been modified.\nDo you want to save your changes or discard them?";
    switch (AskUserToSave(question.arg(document.Title()))) {
    case SaveAnswer::Save: return OnFileSave(view);
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

void OpenSceneFile(CVelmarisView& view, const QString& path) {
    if (MayDiscardScene(view)) OpenNamedFile(view, path);
}

void ReloadSceneFile(CVelmarisView& view) {
    if (MayDiscardScene(view)) OpenNamedFile(view, view.Frame().Document().Path());
}

void OpenRecentFile(CVelmarisView& view, const QString& path) {
    if (!QFileInfo::exists(path)) {
        TellUser(path + " was not found.");
        view.Frame().Document().RemoveRecentFile(path);
        return;
    }
    if (!MayDiscardScene(view)) return;
    view.Frame().Document().AddRecentFile(path);
    OpenNamedFile(view, path);
}

void OnFileOpen(CVelmarisView& view) {
    if (!MayDiscardScene(view)) return;
    view.ShowWizardTip(WizardTip::RecentFiles);
    const std::optional<QString> path = ChooseFile(
        {.filter = "Velmaris Project Files (*.vlm) |*.vlm|3D Studio files (*.3ds) |*.3ds|"
                   "3D Studio Projects (*.prj) |*.prj|Lightwave Objects (*.lwo)|*.lwo|All Files (*.*) |*.*||",
         .defaultExtension = kProjectExtension,
         .startIn = FileRequest::Place::UserFiles});
    if (!path) return;

    const Wording wording{FileNameOf(*path),
                          "Velmaris experienced problems loading file: ", "Problems loading materials for file: "};
    if (Open(view, *path, wording)) view.Frame().Document().AddRecentFile(*path);
}

bool OnFileSave(CVelmarisView& view) {
    const QString path = view.Frame().Document().Path();
    return IsProject(path) ? SaveTo(view, path) : OnFileSaveAs(view);
}

bool OnFileSaveAs(CVelmarisView& view) {
    view.ShowWizardTip(WizardTip::RecentFiles);
    const std::optional<QString> path =
        ChooseFile({.purpose = FileRequest::Purpose::Save,
                    .filter = "Velmaris Project File (*.vlm) |*.vlm|All Files (*.*) |*.*||",
                    .defaultExtension = kProjectExtension,
                    .startIn = FileRequest::Place::UserFiles});
    if (!path) return false;
    if (IsProject(*path)) return SaveTo(view, *path);
    // Nothing was written, so the document keeps its name and the recent files stay as they were.
    TellUser(ExtensionOf(*path) + " filetype not yet supported");
    return false;
}
