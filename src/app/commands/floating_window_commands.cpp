#include "app/commands/commands.h"

void AddFloatingWindowCommands(CVelmarisView&) {}
