#include "app/commands/commands.h"

void AddClipboardCommands(CVelmarisView&) {}
