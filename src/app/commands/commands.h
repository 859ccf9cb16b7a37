// The rows of the main window's command table, a file for each area.
#pragma once

#include "app/command_ids.h"
#include "app/command_table.h"
#include "app/views/main_view.h"
#include "scene/scene.h"

// The commonest rule for enabling a command.
inline bool HasScene() {
    return g_SceneLoaded;
}

void AddClipboardCommands(CVelmarisView& view);
void AddFileCommands(CVelmarisView& view);
void AddFloatingWindowCommands(CVelmarisView& view);
void AddHelpCommands(CVelmarisView& view);
void AddLibraryCommands(CVelmarisView& view);
void AddNavigationCommands(CVelmarisView& view);
void AddPageCommands(CVelmarisView& view);
void AddPreferenceCommands(CVelmarisView& view);
void AddToolCommands(CVelmarisView& view);
void AddUndoCommands(CVelmarisView& view);
void AddWarningCommands(CVelmarisView& view);
