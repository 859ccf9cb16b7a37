#include "app/command_table.h"
#include "app/commands/commands.h"
#include "app/dialogs/map_level_popup.h"
#include "app/floating/colour_picker.h"
#include "app/floating/info_window.h"

namespace {

void SetMapValue(CVelmarisView& view) {
    const MapType type = GetFloatingWindow<CInfoWindow>(view).ClickedMap();
    CMapLevelPopup popup(MapInfo(type).name, g_PaintState.LimitedMapValue(type));
    if (!popup.Run()) return;
    g_PaintState.MapValue(type) = popup.Level();
    emit view.ColoursChanged();
}

Command RefreshCommand(CVelmarisView& view, int id, InfoTreeKind kind) {
    return {.id = id, .handler = [&view, kind] {
                if (auto* window = FindFloatingWindow<CInfoWindow>(view)) window->RefreshInfoTree(kind);
            }};
}

}  // namespace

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
        {.id = ID_SET_MAP_VALUE, .handler = [&view] { SetMapValue(view); }},
        RefreshCommand(view, ID_PAINT_CHANGED, InfoTreeKind::Paint),
        RefreshCommand(view, ID_BRUSH_CHANGED, InfoTreeKind::Brush),
        RefreshCommand(view, ID_ERASER_CHANGED, InfoTreeKind::Eraser),
        RefreshCommand(view, ID_LAYERS_CHANGED, InfoTreeKind::Materials),
    });
}
