// The part of a project that is not the scene: the preferences, the paint state, the brushes and the paints.
#pragma once

#include <array>
#include <cstdint>

#include "formats/project/archive.h"
#include "library/paint_state.h"
#include "scene/preferences.h"

// At the widths that they have in the file.
struct StoredPreferences {
    std::uint8_t toolLock, dualLight, forceTwoSided, lockLight;
    std::int32_t mapPathCount;
    RenderLevel stillRenderLevel, moveRenderLevel;
    std::uint8_t fastDraw;
    std::int32_t ambientLevel, diffuseLevel, bitmapViewCursorKind;
    std::uint8_t autoUpdate, backgroundColour, iconCursors, overwriteOldBitmaps;
    QString newBitmapPrefix;
    std::array<QString, kMaxMapPaths> mapPaths;
};

struct ProjectSettings {
    StoredPreferences preferences{};
    PaintState paintState;
};

// Writes the program's present settings.
void WriteSettings(ArchiveWriter& out);
// What a project does not store is taken from the present settings. A count beyond its limit fails the reader.
ProjectSettings ReadSettings(ArchiveReader& in);
void ApplySettings(ProjectSettings settings);
