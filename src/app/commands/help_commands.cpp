#include "app/commands/commands.h"

void AddHelpCommands(CVelmarisView&) {}
