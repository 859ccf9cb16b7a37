// Warnings do not interrupt the work: the latest is kept, and shown when the user presses the lit warning button.
#pragma once

#include <QString>

class CVelmarisView;

// The values of g_Scene.warningMessageId.
enum WarningId : int {
    kNoWarning = 0,
    kTabletWarning = 61237,          // a Question
    kPlaceTextWarning = 61238,       // Info
    kMissingLayersWarning = 61253,   // Text
    kBitmapPaintLineWarning = 61286  // Info
};

// The message of a warning of kind Text.
inline QString g_WarningText;

// Shows the latest warning in a message box. Yes to a question turns pressure sensitivity off.
void ShowLatestWarning();

// Posts a warning if the current paint paints a map of which the material has no current layer.
void WarnMissingPaintLayers(CVelmarisView& view, int material);
