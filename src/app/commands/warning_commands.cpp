#include "app/commands/commands.h"

void AddWarningCommands(CVelmarisView&) {}
