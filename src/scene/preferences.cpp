/*
 * Sets the global preferences to their defaults, and converts the map paths between a string list
 * and a fixed array with a count.
 */
#include "scene/preferences.h"

#include <algorithm>

void SetPreferenceDefaults() {
    g_ToolLock = 0;
    g_LockLight = 0;
    g_StillRenderLevel = RenderLevel::SmoothBumped;
    g_MoveRenderLevel = RenderLevel::SmoothBumped;
    g_DualLight = 0;
    g_ForceTwoSided = 0;
    g_FastDraw = 0;
    g_AmbientLevel = 0x3000;
    g_DiffuseLevel = 0xD000;
    g_BackgroundColour = 144;
    g_AutoUpdate = 0;
    g_IconCursors = 1;
    g_BitmapViewCursorKind = 1;
    g_UseUndo = 1;
    g_UndoBufferSize = 1;
    g_MapPathCount = 0;
    g_MapPaths = {};
    g_OverwriteOldBitmaps = 1;
    g_NewBitmapPrefix.clear();
}

QStringList MapPathsInUse() {
    // The clamp keeps the range inside the array whatever the count holds: -1 gives an empty list.
    return {g_MapPaths.begin(), g_MapPaths.begin() + std::clamp(g_MapPathCount, 0, kMaxMapPaths)};
}

void SetMapPaths(const QStringList& paths) {
    // Paths beyond kMaxMapPaths are dropped. Entries past a smaller new count keep their old text,
    // which MapPathsInUse leaves out.
    g_MapPathCount = static_cast<std::int32_t>(std::min<qsizetype>(paths.size(), kMaxMapPaths));
    std::copy_n(paths.begin(), g_MapPathCount, g_MapPaths.begin());
}
