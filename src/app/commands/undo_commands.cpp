/*
 * Adds undo, undo of a single dab, and redo. All three run through one wrapper that hides the
 * floater, takes the step and then asks for a redraw, in that order.
 */
#include "app/commands/commands.h"
#include "paint/floater_preview.h"
#include "paint/undo.h"

void AddUndoCommands(CVelmarisView& view) {
    // Takes a plain function pointer, so the lambdas passed in can capture nothing; that is why
    // the extent of the undo is written inside them.
    const auto handlerFor = [&view](void (*step)()) {
        return [&view, step] {
            // Comes first, so that the step does not run with the floater still showing.
            HideFloater();
            step();
            view.RedrawViewSoon();
        };
    };
    view.Commands().Add({
        {.id = ID_EDIT_UNDO,
         .text = "&Undo\tCtrl + Z",
         .keys = {"Ctrl+Z", "Alt+Backspace"},
         .prompt = "Undo the last stroke\nUndo",
         .icon = "undo",
         .handler = handlerFor([] { UndoStep(UndoExtent::Stroke); }),
         .enabled = IsUndoAvailable},
        {.id = ID_UNDO_SINGLE,
         .text = "Undo &Single\tCtrl + Alt + Z",
         .keys = {"Ctrl+Alt+Z"},
         .prompt = "Undo the last dab of the last stroke\nUndo Single",
         .handler = handlerFor([] { UndoStep(UndoExtent::SingleDab); }),
         .enabled = IsUndoAvailable},
        {.id = ID_REDO,
         .text = "&Redo\tCtrl + A",
         .keys = {"Ctrl+A"},
         .prompt = "Redo last stroke\nRedo",
         .icon = "redo",
         .handler = handlerFor(RedoStep),
         .enabled = IsRedoAvailable},
    });
}
