#include "app/commands/commands.h"

void AddFileCommands(CVelmarisView&) {}
