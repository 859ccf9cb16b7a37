/*
 * Adds the commands for the selection, the clipboard and the floater to the view's command table.
 * The handlers are wrapped so that each emits SelectionChanged once its work is done. Whether
 * Paste is enabled is answered from a remembered look at the clipboard, which is forgotten when
 * the clipboard changes.
 */
#include <optional>

#include <QClipboard>
#include <QGuiApplication>

#include "app/commands/commands.h"
#include "app/floater_clipboard.h"
#include "library/paint_state.h"
#include "paint/floater.h"
#include "paint/floater_preview.h"
#include "paint/selection.h"

namespace {

// Whether there is something to paste. Commands are polled at every idle moment, the clipboard only after a change.
class ClipboardWatch : public QObject {
public:
    explicit ClipboardWatch(QObject& parent) : QObject(&parent) {
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { holdsPicture_.reset(); });
    }

    bool HoldsPicture() {
        if (!holdsPicture_) holdsPicture_ = ClipboardHoldsPicture();
        return *holdsPicture_;
    }

private:
    // Empty means that the clipboard has not been looked at since its last change; the next
    // question fills it.
    std::optional<bool> holdsPicture_;
};

void Paste(CVelmarisView& view) {
    // A Selection tool that is current already is not chosen a second time.
    if (g_PaintState.currentTool != ToolId::Selection) view.SelectSelectionTool();
    PasteFloaterFromClipboard();
}

void Clear() {
    QGuiApplication::clipboard()->clear();
    DiscardFloater();
}

}  // namespace

void AddClipboardCommands(CVelmarisView& view) {
    // A child of the view, which deletes it; the Paste command below keeps only the pointer.
    auto* clipboard = new ClipboardWatch(view);
    const auto hasSelection = [] { return g_Selection.visible(); };
    // Turns a function or lambda without arguments into a handler that runs it first and emits the
    // signal second, so that listeners see the finished change.
    const auto announced = [&view](auto change) {
        // `change` is copied, as the handler outlives this call; the view is held by reference and
        // must outlive its commands.
        return [&view, change] {
            change();
            emit view.SelectionChanged();
        };
    };
    view.Commands().Add({
        {.id = ID_EDIT_CUT,
         .text = "Cu&t\tCtrl + X",
         .keys = {"Ctrl+X", "Shift+Del"},
         .prompt = "Cut the selection and put it on the Clipboard\nCut",
         .icon = "cut",
         .handler = announced([] { LiftToClipboard(LiftMode::Cut); }),
         .enabled = hasSelection},
        {.id = ID_EDIT_COPY,
         .text = "&Copy\tCtrl + C",
         .keys = {"Ctrl+C", "Ctrl+Ins"},
         .prompt = "Copy the selection and put it on the Clipboard\nCopy",
         .icon = "copy",
         .handler = announced([] { LiftToClipboard(LiftMode::Copy); }),
         .enabled = hasSelection},
        {.id = ID_EDIT_PASTE,
         .text = "&Paste\tCtrl + V",
         .keys = {"Ctrl+V", "Shift+Ins"},
         .prompt = "Insert Clipboard contents\nPaste",
         .icon = "paste",
         .handler = announced([&view] { Paste(view); }),
         .enabled = [clipboard] { return clipboard->HoldsPicture(); }},
        {.id = ID_DROP_FLOATER,
         .text = "&Drop Floater\tCtrl + D",
         .keys = {"Ctrl+D"},
         .prompt = "Writes the floater into the current layers\nDrop Floater",
         .handler = announced(DropFloater),
         .enabled = [] { return g_Floater.exists(); }},
        {.id = ID_CLEAR,
         .text = "C&lear",
         .prompt = "Empties the Clipboard and discards the floater\nClear",
         .handler = announced(Clear)},
    });
    // With the view as context too, the connection ends with it.
    QObject::connect(&view, &CVelmarisView::FloaterChanged, &view, RedrawFloater);
}
