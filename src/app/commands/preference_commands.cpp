#include "app/commands/commands.h"

void AddPreferenceCommands(CVelmarisView&) {}
