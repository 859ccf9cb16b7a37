/*
 * Adds the commands that toggle two floating windows. The mark of the Info Window is read from
 * g_Scene.infoWindowShown at each poll, not from the window, so it follows that field whoever sets
 * it; the Colour Picker has no mark.
 */
#include "app/command_table.h"
#include "app/commands/commands.h"
#include "app/floating/colour_picker.h"
#include "app/floating/info_window.h"

void AddFloatingWindowCommands(CVelmarisView& view) {
    view.Commands().Add({
        {.id = ID_INFO_WINDOW,
         .text = "&Info Window",
         .prompt = "Toggles the visibility of the floating Info Window\nInfo Window",
         .icon = "info",
         .handler = [&view] { GetFloatingWindow<CInfoWindow>(view).Toggle(); },
         .checked = [] { return g_Scene.infoWindowShown; },
         .radioMark = true},
        {.id = ID_COLOUR_PICKER,
         .text = "&Colour Picker",
         .prompt = "Opens the full Colour Picker\nColour Picker",
         .icon = "colour-picker",
         .handler = [&view] { GetFloatingWindow<CColourPicker>(view).Toggle(); }},
    });
}
