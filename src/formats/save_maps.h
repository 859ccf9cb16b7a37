// Writing the painted maps as ordinary image files, for use in other programs.
#pragma once

#include <QString>

#include "scene/scene.h"

// The folder in which the last map was saved; the file dialogs after the first of a run open there.
inline QString g_LastMapsDir;

// Writes the composite of every map that has layers under its slot's name. Asks for the first name, which settles the
// folder, and for any that is missing or used twice. Stops at the first Cancel or failure. Shows the wait cursor and
// the status texts itself.
void SaveAllMaps(SceneData& scene);
