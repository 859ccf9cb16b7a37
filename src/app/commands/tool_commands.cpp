/*
 * Adds the commands that choose a paint tool, all built by one helper so that they behave alike.
 * Running one calls ChooseTool, and its mark is worked out from g_PaintState.currentTool whenever
 * it is asked for. The mark is therefore right however the tool came to be chosen, and at most one
 * command has it.
 */
#include "app/commands/commands.h"
#include "app/views/tool_selection.h"

// The control panel makes its tool buttons from the actions of these eight commands, so an ID
// removed here has to leave the panel's list as well.
void AddToolCommands(CVelmarisView& view) {
    // Replaces the handler, checked and radioMark of the command it is given; enabled stays as the
    // caller set it.
    const auto forTool = [&view](ToolId tool, Command command) {
        // The tool is copied, because the parameter is gone by the time the handler runs.
        command.handler = [&view, tool] { ChooseTool(view, tool); };
        // Going from Brush to Fill makes Brush's callback answer false and Fill's true, with no
        // old mark to clear.
        command.checked = [tool] { return g_PaintState.currentTool == tool; };
        command.radioMark = true;
        return command;
    };
    // Brush has no enabled callback, so it is not tied to HasScene as the other seven are. The
    // single-letter keys here are B, F, L and E; the navigation commands use R, Z, W and P, and
    // Ignore Warning uses I, so a new tool needs a different letter.
    view.Commands().Add({
        forTool(
            ToolId::Brush,
            {.id = ID_BRUSH_TOOL,
             .text = "&Brush Tool",
             .keys = {"B"},
             .prompt = "Allows freehand painting on to the surface of an object\t+Ctrl, Sampler Tool\nBrush Tool (B)",
             .icon = "brush"}),
        forTool(ToolId::Fill, {.id = ID_FILL_TOOL,
                               .text = "&Fill Tool",
                               .keys = {"F"},
                               .prompt = "Allows areas to be filled with paint \n Fill Tool",
                               .icon = "fill",
                               .enabled = HasScene}),
        forTool(
            ToolId::Line,
            {.id = ID_LINE_TOOL,
             .text = "&Line/Polygon Tool",
             .keys = {"L"},
             .prompt = "Allows drawing of straight lines and polygons on the surface of an object\nLine/Polygon Tool",
             .icon = "line",
             .enabled = HasScene}),
        forTool(ToolId::TexturePaint,
                {.id = ID_TEXTURE_PAINT_TOOL,
                 .text = "Texture &Paint Tool",
                 .prompt = "Allows clone operations and textures to be painted freehand\nTexture Paint",
                 .icon = "texture-paint",
                 .enabled = HasScene}),
        forTool(ToolId::Text, {.id = ID_TEXT_TOOL,
                               .text = "&Text Tool",
                               .prompt = "Allows you to add text to the surface of an object\nText Tool",
                               .icon = "text",
                               .enabled = HasScene}),
        forTool(ToolId::Sampler, {.id = ID_SAMPLER_TOOL,
                                  .text = "&Sampler Tool",
                                  .prompt = "For sampling colours from objects to the foreground colour\t+Ctrl samples "
                                            "to background\nColour Sampler",
                                  .icon = "sampler",
                                  .enabled = HasScene}),
        forTool(ToolId::Eraser, {.id = ID_ERASER_TOOL,
                                 .text = "&Eraser Tool",
                                 .keys = {"E"},
                                 .prompt = "Allows you to erase paint from the surface of an object\nErase Tool (E)",
                                 .icon = "eraser",
                                 .enabled = HasScene}),
        forTool(ToolId::Selection,
                {.id = ID_SELECTION_TOOL,
                 .text = "S&election Tool",
                 .prompt = "Allows areas to be selected for cut/copy/paste and move operations\nSelection Tool",
                 .icon = "selection",
                 .enabled = HasScene}),
    });
}
