#include "app/commands/commands.h"

void AddNavigationCommands(CVelmarisView&) {}
