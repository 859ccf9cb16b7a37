// The preference values. Each has the width that it has in the preferences file and keeps whatever was stored there or
// in a project, so the code that uses one must cope with any value of its type.
#pragma once

#include <array>
#include <cstdint>

#include <QString>
#include <QStringList>

// Any other value above 0 draws as FlatShaded.
enum class RenderLevel : std::int8_t { WireFrame, FlatShaded, FlatTextured, SmoothTextured, SmoothBumped };

inline constexpr int kMaxMapPaths = 32;
inline constexpr int kMaxBitmapPrefixLength = 32;

// Navigation
inline std::int32_t g_ToolLock;   // the position tools stay selected after use
inline std::int32_t g_LockLight;  // the light turns with the view

// Rendering
inline RenderLevel g_StillRenderLevel;
inline RenderLevel g_MoveRenderLevel;
inline std::int32_t g_DualLight;         // faces are lit from both sides
inline std::int32_t g_ForceTwoSided;     // back faces are drawn
inline std::int32_t g_FastDraw;          // the wire frame draws one edge of each face
inline std::int32_t g_AmbientLevel;      // 0x10000 is full
inline std::int32_t g_DiffuseLevel;      // 0x10000 is full
inline std::uint8_t g_BackgroundColour;  // a grey level
inline std::uint8_t g_AutoUpdate;        // the lighting page applies each change at once

// Cursors
inline std::uint8_t g_IconCursors;
inline std::int32_t g_BitmapViewCursorKind;

// Undo
inline std::uint8_t g_UseUndo;
inline std::int32_t g_UndoBufferSize;  // megabytes

// Where texture maps are looked for
inline std::int32_t g_MapPathCount;
inline std::array<QString, kMaxMapPaths> g_MapPaths;

// How the 3D host is to name the maps that it gets back
inline std::uint8_t g_OverwriteOldBitmaps;
inline QString g_NewBitmapPrefix;

// Set once the preferences and libraries in memory are no longer the user's own, as after a project load.
inline bool g_SkipSaveOnExit = false;

void SetPreferenceDefaults();

// The first g_MapPathCount paths, in search order.
QStringList MapPathsInUse();
// Takes the first kMaxMapPaths.
void SetMapPaths(const QStringList& paths);
