// The one sequence by which a scene takes the place of another, wherever it comes from.
#pragma once

#include <functional>

#include <QString>

class CVelmarisView;

enum class SceneKind {
    Model,    // is zoomed to its extents and given the default bookmarks
    Project,  // brings its own view, bookmarks, preferences, brushes and paints
};

// 1. Everything lets go of the old scene, which is freed; the document becomes untitled.
// 2. `build` fills g_Scene, normals and layers included, or reports its failure and returns false.
// 3. The view, the tools and the windows take up the new scene, or the lack of one.
// Returns what `build` returned. The program is busy throughout, and shows `statusText` to begin with.
bool ReplaceScene(CVelmarisView& view, SceneKind kind, const QString& statusText, const std::function<bool()>& build);
