// Which commands the main window offers where.
#pragma once

#include "app/command_table.h"

class QMenuBar;

void FillMainMenu(QMenuBar& bar, const CommandTable& commands);

CommandItems FileToolbarItems();
CommandItems PositionToolbarItems();
// The 3D view's context menu.
CommandItems ViewMenuItems();
