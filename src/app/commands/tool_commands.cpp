#include "app/commands/commands.h"
#include "app/control_panel.h"

void AddToolCommands(CVelmarisView& view) {
    view.Commands().Add({
        {.id = ID_BRUSH_TOOL,
         .text = "&Brush Tool",
         .keys = {"B"},
         .prompt = "Allows freehand painting on to the surface of an object\t+Ctrl, Sampler Tool\nBrush Tool (B)",
         .icon = "brush",
         .handler = [&view] { view.SelectBrushTool(); }},
    });
}
