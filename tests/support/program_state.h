// Starting afresh within one process.
#pragma once

// Puts every one of the program's records as it is at start-up. What a scope holds (a refresh hold, a busy scope, the
// installed prompts, the listening view) goes with the scope.
void ResetProgramState();
