// Choosing a painting tool, which brings up its page, its hint in the status bar and its cursor.
#pragma once

#include "library/paint_state.h"

class CVelmarisView;

// What a tool's command does. A tool that is current, with its page showing, is deselected instead.
void ChooseTool(CVelmarisView& view, ToolId tool);

// Offers the wizard's tips on a press in the 3D view that can paint nothing.
void AdviseOnPress(CVelmarisView& view);

// Gives the view the current tool's cursor, as after a stroke. With no tool the cursor stays as it is.
void SetToolCursor(CVelmarisView& view);
