#include "app/commands/commands.h"

void AddLibraryCommands(CVelmarisView&) {}
