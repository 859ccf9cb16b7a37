/*
 * Adds the commands for opening, saving, printing and leaving to the view's command table, and one
 * for each place in the list of recent files. A recent file command remembers its place, not a
 * path: it reads the document's list again whenever it runs, is polled or hears the document's
 * Changed signal, which also renews the item's text.
 */
#include <QAction>
#include <QFileInfo>

#include "app/commands/commands.h"
#include "app/main_frame.h"
#include "app/printing.h"
#include "app/scene_files.h"
#include "formats/save_maps.h"

namespace {

void Print(CVelmarisView& view) {
    view.ShowWizardTip(WizardTip::Print);
    PrintPicture(view.Snapshot());
}

// With an empty list, the first item stays as a disabled placeholder.
void ShowRecentFile(QAction& item, int index, const QString& path) {
    // A single ampersand in a menu text marks the access key, so "a&b" must be set as "a&&b" to be
    // shown as "a&b".
    const QString name = QFileInfo(path).fileName().replace("&", "&&");
    // Index 0 gives "&1 " and the name, which makes the digit the access key. The name is joined
    // on after arg, so that a "%1" within it stays as it is.
    item.setText(path.isEmpty() ? "Recent File" : QString("&%1 ").arg(index + 1) + name);
    item.setStatusTip("Open " + path);
    item.setVisible(index == 0 || !path.isEmpty());
}

void AddRecentFileCommand(CVelmarisView& view, int index) {
    const CVelmarisDoc& document = view.Frame().Document();
    // Past the end of the list, value gives an empty path, and that is what disables the command
    // and hides its item.
    const auto path = [&document, index] { return document.RecentFiles().value(index); };
    // Index 2 takes ID_FIRST_RECENT_FILE + 2. The ids of all places must be free, or Add stops the
    // program.
    view.Commands().Add({{.id = ID_FIRST_RECENT_FILE + index,
                          .prompt = "Open this document",
                          .handler = [&view, path] { OpenRecentFile(view, path()); },
                          .enabled = [path] { return !path().isEmpty(); }}});

    QAction* item = view.Commands().Action(ID_FIRST_RECENT_FILE + index);
    // Everything is captured by copy, since the signal calls this after the function has returned.
    const auto show = [=] { ShowRecentFile(*item, index, path()); };
    QObject::connect(&document, &CVelmarisDoc::Changed, item, show);
    // Gives the item its first text without waiting for a signal.
    show();
}

}  // namespace

// The frame's document must exist by now, as its list is read and its signal connected here, and
// it must outlive the commands that refer to it.
void AddFileCommands(CVelmarisView& view) {
    const CVelmarisDoc& document = view.Frame().Document();
    view.Commands().Add({
        {.id = ID_FILE_OPEN,
         .text = "&Open...\tCtrl + O",
         .keys = {"Ctrl+O"},
         .prompt = "Open an existing project or 3DS4 file\nOpen",
         .icon = "open",
         .handler = [&view] { OnFileOpen(view); }},
        {.id = ID_FILE_SAVE,
         .text = "&Save\tCtrl + S",
         .keys = {"Ctrl+S"},
         .prompt = "Save the active project\nSave",
         .icon = "save",
         .handler = [&view] { OnFileSave(view); },
         .enabled = HasScene},
        {.id = ID_FILE_SAVE_AS,
         .text = "Save &As...",
         .prompt = "Save the active project with a new name\nSave As",
         .handler = [&view] { OnFileSaveAs(view); },
         .enabled = HasScene},
        {.id = ID_SAVE_ALL_MAPS,
         .text = "Save all &Maps",
         .prompt = "Save every painted map as an image file, for use in other programs\nSave all Maps",
         .handler = [] { SaveAllMaps(g_Scene); },
         .enabled = HasScene},
        {.id = ID_RELOAD,
         .keys = {"Ctrl+Alt+Shift+F12"},
         .handler = [&view] { ReloadSceneFile(view); },
         .enabled = [&document] { return !document.Path().isEmpty(); }},
        {.id = ID_PRINT,
         .text = "&Print\tCtrl + P",
         .keys = {"Ctrl+P"},
         .prompt = "Prints the Main View\nPrint View",
         .icon = "print",
         .handler = [&view] { Print(view); },
         .enabled = HasScene},
        {.id = ID_APP_EXIT,
         .text = "E&xit",
         .prompt = "Quit Velmaris\nExit",
         .handler = [&view] { view.Frame().close(); }},
    });
    for (int index = 0; index < CVelmarisDoc::kMaxRecentFiles; ++index) AddRecentFileCommand(view, index);
}
