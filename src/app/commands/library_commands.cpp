/*
 * Adds the commands that edit, load, save and merge the brush and paint libraries. The shared
 * steps are templates over BrushRecord and PaintRecord, which select the library and its wording.
 * Editing ends with the LibrariesChanged signal; loading and merging end in ReturnToBrushTool,
 * which sends the same signal after setting the old tool aside. A listener connected at the end of
 * the file answers it by selecting the current brush and paint again.
 */
#include <QFileInfo>

#include "app/busy.h"
#include "app/command_table.h"
#include "app/commands/commands.h"
#include "app/editors/brush_editor.h"
#include "app/editors/merge_picker.h"
#include "app/editors/paint_editor.h"
#include "library/bitmap_paint.h"
#include "library/library_editing.h"
#include "library/library_files.h"
#include "library/preferences_file.h"
#include "paint/library_selection.h"
#include "paint/noise_field.h"
#include "platform/prompts.h"

namespace {

// Only a Run that returns false cancels the edits, but the signal goes out either way, so that
// listeners also take up the library as a cancel has left it.
template <class Record>
void RunEditor(CVelmarisView& view, Dialog&& editor) {
    if (!editor.Run()) CancelEditing(CurrentLibrary<Record>());
    emit view.LibrariesChanged();
}

void EditBrush(CVelmarisView& view) {
    view.ShowWizardTip(WizardTip::EditBrush);
    RunEditor<BrushRecord>(view, CApplicator_Settings());
}

void EditPaint(CVelmarisView& view) {
    // The images are let go before the paints can change; the listener to LibrariesChanged selects
    // the current paint again afterwards.
    FreeBitmapPaintImages();
    RunEditor<PaintRecord>(view, CPaintSettingsDlg());
}

// In the data folder, beside the libraries of start-up, whatever the current directory has become.
template <class Record>
std::optional<QString> ChooseLibraryFile(FileRequest::Purpose purpose) {
    // Bars separate each label from its pattern, and a double bar ends the list. The %1 takes the
    // plural word for the records.
    const QString filter = "Velmaris %1 File (*.dat) |*.dat|All Files (*.*) |*.*||";
    // The callers take an empty result as no choice made, and return with everything as it was.
    return ChooseFile({.purpose = purpose,
                       .filter = filter.arg(kLibraryWords<Record>.plural),
                       .defaultExtension = "dat",
                       .initialPath = QFileInfo(g_PaintState.brushLibraryPath).absolutePath()});
}

void ReturnToBrushTool(CVelmarisView& view) {
    // The old tool ends first, or its page would choose a paint of its own from the new library.
    g_PaintState.currentTool = ToolId::ForceRefresh;
    // Sent before the brush tool is chosen, so that the listener below has selected the current
    // entries by the time the tool starts.
    emit view.LibrariesChanged();
    view.SelectBrushTool();
    ShowStatus("Ready");
}

template <class Record>
void OnLoadFile(CVelmarisView& view) {
    const std::optional<QString> path = ChooseLibraryFile<Record>(FileRequest::Purpose::Open);
    if (!path) return;
    ShowStatus(PleaseWait(QString("Loading %1 file %2").arg(kLibraryWords<Record>.singular, *path)));
    // Lives to the end of the function, and so also covers the signals and the change of tool.
    const WaitCursor wait;
    FreeBitmapPaintImages();
    LoadLibraryFile(CurrentLibrary<Record>(), *path);
    emit view.ColoursChanged();
    ReturnToBrushTool(view);
}

// Writing changes neither the library nor the tool, so no signal is sent. After a failed write the
// user is told, and the status text still returns to "Ready".
template <class Record>
void OnSaveFile() {
    const std::optional<QString> path = ChooseLibraryFile<Record>(FileRequest::Purpose::Save);
    if (!path) return;
    ShowStatus(PleaseWait(QString("Saving %1 file %2").arg(kLibraryWords<Record>.plural, *path)));
    const WaitCursor wait;
    if (!SaveLibraryFile(CurrentLibrary<Record>(), *path)) ReportWriteProblem(*path);
    ShowStatus("Ready");
}

// Reads the file into a list of its own and hands only the picked entries to the current library.
// An empty list is taken as a failed read, and a cancelled picker merges nothing; in both cases
// the brush tool is chosen as after a merge. Only when no file is chosen does the current tool
// stay.
template <class Record>
void OnMergeFile(CVelmarisView& view) {
    const std::optional<QString> path = ChooseLibraryFile<Record>(FileRequest::Purpose::Open);
    if (!path) return;
    const QString title = QString("Merging %1 file %2").arg(kLibraryWords<Record>.singular, *path);
    ShowStatus(title);
    const WaitCursor wait;
    const std::vector<Record> entries = ListLibraryFile<Record>(*path);
    if (entries.empty()) {
        TellUser("Problem reading file.  Cannot merge.");
    } else if (MergePicker<Record> picker(title, entries); picker.Run()) {
        // The picker is declared in the condition above, so it is still there to be asked for its
        // selection.
        MergeLibraryEntries(CurrentLibrary<Record>(), picker.Selected());
    }
    ReturnToBrushTool(view);
}

void AddEditorCommands(CVelmarisView& view) {
    // Shared by two commands that run the same editor: the first has no condition, the second has
    // the keys and needs a scene.
    constexpr char kEditBrushPrompt[] = "Edits the current brush\nBrush Settings";
    view.Commands().Add({
        {.id = ID_EDIT_BRUSH,
         .text = "Edit &Brush",
         .prompt = kEditBrushPrompt,
         .handler = [&view] { EditBrush(view); }},
        {.id = ID_BRUSH_SETTINGS,
         .text = "&Brush Settings\tCtrl + Shift+B",
         .keys = {"Ctrl+Shift+B"},
         .prompt = kEditBrushPrompt,
         .handler = [&view] { EditBrush(view); },
         .enabled = HasScene},
        {.id = ID_EDIT_PAINT,
         .text = "&Paint Settings\tCtrl + Shift+P",
         .keys = {"Ctrl+Shift+P"},
         .prompt = "Edits the current paint\nPaint Settings",
         .handler = [&view] { EditPaint(view); },
         .enabled = HasScene},
        {.id = ID_RANDOMIZE,
         .text = "&Randomize\tShift+ RClick",
         .prompt = "Gives the Marbled and Cloud Effect paints a new pattern\nRandomize",
         .handler = RandomizeSeed},
    });
}

// OnSaveFile needs no view and serves as a handler directly; loading and merging capture the view
// for their signals and the change of tool.
void AddLibraryFileCommands(CVelmarisView& view) {
    view.Commands().Add({
        {.id = ID_LOAD_BRUSH_FILE,
         .text = "&Load Brush File",
         .prompt = "Load a set of previously saved brushes from disk\nLoad Brushes",
         .handler = [&view] { OnLoadFile<BrushRecord>(view); },
         .enabled = HasScene},
        {.id = ID_SAVE_BRUSH_FILE,
         .text = "&Save Brush File",
         .prompt = "Save all brushes to a disk file\nSave Brushes",
         .handler = OnSaveFile<BrushRecord>,
         .enabled = HasScene},
        {.id = ID_MERGE_BRUSH_FILE,
         .text = "&Merge Brush File",
         .prompt = "Merge some or all of the brushes from a previously saved brush file\nMerge from brush file",
         .handler = [&view] { OnMergeFile<BrushRecord>(view); },
         .enabled = HasScene},
        {.id = ID_LOAD_PAINT_FILE,
         .text = "&Load Paint File",
         .prompt = "Load a previously saved paint file\nLoad Paints",
         .handler = [&view] { OnLoadFile<PaintRecord>(view); },
         .enabled = HasScene},
        {.id = ID_SAVE_PAINT_FILE,
         .text = "&Save Paint File",
         .prompt = "Save all paints to a disk file\nSave Paints",
         .handler = OnSaveFile<PaintRecord>,
         .enabled = HasScene},
        {.id = ID_MERGE_PAINT_FILE,
         .text = "&Merge Paint File",
         .prompt = "Merge some or all of the brushes from a previously saved paint file\nMerge from paint file",
         .handler = [&view] { OnMergeFile<PaintRecord>(view); },
         .enabled = HasScene},
    });
}

}  // namespace

void AddLibraryCommands(CVelmarisView& view) {
    AddEditorCommands(view);
    AddLibraryFileCommands(view);

    // The tools need the brush mask and the paint's images also while the page that is shown lists neither.
    QObject::connect(&view, &CVelmarisView::LibrariesChanged, &view, [] {
        // Selected again even if the number is the same, since after an edit, a load or a merge
        // another entry may stand behind it.
        SelectEntry<BrushRecord>(g_PaintState.brushes.current);
        SelectEntry<PaintRecord>(g_PaintState.paints.current);
    });
}
