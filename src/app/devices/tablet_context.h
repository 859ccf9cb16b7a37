// The tablet's part in a scene load.
#pragma once

class CVelmarisView;

// Takes a tablet that is present into use, with pressure on, and posts the question whether to turn pressure off.
void OpenTabletContext(CVelmarisView& view);
