// Everything that the next stroke will use: colours, brush, paint, tool and the tools' settings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QString>

#include "library/library_table.h"
#include "library/paint_colour.h"
#include "platform/file_stamp.h"
#include "scene/map_type.h"

enum class ToolId : std::int32_t {
    ForceRefresh = -1,  // set before a tool command, so that it selects its tool and does not deselect it
    None,
    Brush,
    Fill,
    Line,
    TexturePaint,
    Text,
    Selection,
    Mask,  // has no command; a project may still hold it
    Eraser,
    Sampler,
    StylusEraser = 5000,  // the pen's eraser end, for the length of one event
};

enum class LineShape : std::uint8_t { Line, NGon, Circle };
enum class FillMode : std::uint8_t { Flood, Border, All };

inline constexpr int kCustomColourCount = 18;
inline constexpr float kMinBitmapPaintScale = 0.1F;
inline constexpr float kMaxBitmapPaintScale = 99.9F;

// The settings that InitDefaultLibraryEntries returns to their defaults.
struct ResettableSettings {
    PaintColour foreground = 0xFFFFFFFF;
    PaintColour background = 0xFF808080;
    std::int32_t bumpValue = 255;
    std::int32_t selfIllumValue = 255;
    std::int32_t opacityValue = 0;
    std::int32_t shininessValue = 255;
    std::array<std::int32_t, 5> reserved1{};  // only carried through project files

    MapFlags eraserMaps = kAllMaps;
    MapFlags includeMaps = kAllMaps;  // the maps that the floater shows and drops
    int polygonSides = 4;
    LineShape lineShape = LineShape::Line;
    bool textureMode = false;  // the texture-paint tool paints the bitmap paint's images instead of cloning
    bool setSourceArmed = false;
    int fillTolerance = 32;
    float bitmapPaintScale = 1;
};

// What the exit save must know of a library file of start-up before it writes the table over it.
struct StartUpLibraryFile {
    bool unread = false;             // there at start-up, but it could not be read
    std::optional<FileStamp> stamp;  // as this run last read or wrote it; nothing when there was no file
};

struct PaintState : ResettableSettings {
    std::uint32_t reserved0 = 0;  // only carried through project files
    ToolId currentTool = ToolId::None;

    LibraryTable<BrushRecord> brushes;
    LibraryTable<PaintRecord> paints;
    QString brushLibraryPath;
    QString paintLibraryPath;  // relative image paths of bitmap paints start from its folder
    StartUpLibraryFile brushLibraryFile;
    StartUpLibraryFile paintLibraryFile;

    bool fullColourPicker = false;
    std::array<PaintColour, kCustomColourCount> customColours{};

    FillMode fillMode = FillMode::Flood;
    bool fillSampleCurrentLayer = false;  // instead of the composite
    MapChoice fillReference = MapChoice::Colour;

    int brushCount() const { return brushes.Count(); }
    int paintCount() const { return paints.Count(); }
    BrushRecord& currentBrush() { return brushes.Current(); }
    const BrushRecord& currentBrush() const { return brushes.Current(); }
    PaintRecord& currentPaint() { return paints.Current(); }
    const PaintRecord& currentPaint() const { return paints.Current(); }

    // The value that is painted into a map other than colour.
    std::int32_t& MapValue(MapType type);
    // The same, limited to 0 .. 255.
    int LimitedMapValue(MapType type) const;
    // bitmapPaintScale within its limits; 0 counts as 1.
    float LimitedBitmapPaintScale() const;
};

extern PaintState g_PaintState;

// Makes the two records the built-in brush and paint, and resets the ResettableSettings of g_PaintState.
void InitDefaultLibraryEntries(BrushRecord& brush, PaintRecord& paint);

// Puts g_PaintState as it is at start-up, before the library files are read.
void ResetPaintState();
