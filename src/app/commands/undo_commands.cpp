#include "app/commands/commands.h"

void AddUndoCommands(CVelmarisView&) {}
