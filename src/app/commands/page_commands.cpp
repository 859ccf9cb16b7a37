#include "app/commands/commands.h"

void AddPageCommands(CVelmarisView&) {}
