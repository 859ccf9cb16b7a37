// Starting afresh within one process.
#pragma once

// Puts every one of the program's records as it is at start-up.
void ResetProgramState();
