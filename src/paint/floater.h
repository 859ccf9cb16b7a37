// The floater: a rectangle of texels of all five maps that hovers over a material until it is dropped into its current
// layers. It is lifted from the selection, pasted, or made from a text. There is one at a time, and it shows and drops
// the maps of g_PaintState.includeMaps.
#pragma once

#include <cstdint>

#include <QPoint>
#include <QRect>
#include <QSize>

#include "scene/dib.h"
#include "scene/map_type.h"

class QFont;
class QString;
struct SelectionRecord;

enum class FloaterState : std::uint8_t { None, Text, Lifted, Pasted };

// Ten images of one size, bottom row first like layers.
struct FloaterPlanes {
    PerMap<CDIB> values;
    PerMap<CDIB> alphas;

    // Fills them with zeros. False, with every plane empty, for an invalid size, or when they would not fit in the
    // memory left.
    [[nodiscard]] bool Create(QSize size);
    // What Create takes.
    static qint64 ByteCountFor(QSize size);
    QSize Size() const { return values[MapType::Colour].Bounds().size(); }

    bool operator==(const FloaterPlanes&) const = default;
};

struct FloaterRecord {
    FloaterPlanes planes;
    FloaterState state = FloaterState::None;
    int material = 0;
    int leftColumn = 0;  // the texel on which the planes' first texel lies before turning and scaling
    int topRow = 0;
    bool shown = false;  // it is part of the material's composites
    QRect drawnRect;     // the texels that it was last drawn on; wraps round

    bool exists() const { return !planes.Size().isEmpty(); }
    // The included maps of which its material, a paintable one, has a current layer.
    MapFlags MapsInUse() const;
};

inline FloaterRecord g_Floater;

// How the floater is turned and scaled about its centre. Scales are in twentieths.
inline constexpr int kUnitFloaterScale = 20;
inline constexpr int kMaxFloaterScale = 999;
inline int g_FloaterAngle = 0;  // degrees anticlockwise, 0 to 359
inline int g_FloaterScaleX = kUnitFloaterScale;
inline int g_FloaterScaleY = kUnitFloaterScale;

void ResetFloaterTransform();

// Makes the planes the floater, which is not shown until the next press of the selection tool places it.
void ReplaceFloater(FloaterPlanes planes, FloaterState state);

enum class LiftMode { Copy, Cut };

// The selected texels of the current layers, as the planes of a floater. False, changing nothing, when they do not fit.
[[nodiscard]] bool CopySelection(const SelectionRecord& selection, FloaterPlanes& planes);
// Makes planes that CopySelection gave the floater. A cut then clears the selection's texels, as one undo step.
void LiftFloater(const SelectionRecord& selection, FloaterPlanes planes, LiftMode mode);

// Both replace the floater, or return false and change nothing; the user is told of a lack of memory.
// CopySelection and the lift above, at once.
bool LiftFloater(const SelectionRecord& selection, LiftMode mode);
// A line of text, which is dropped with the current paint. An empty text makes no floater.
bool CreateTextFloater(const QString& text, const QFont& font);

// Mirrors all the planes: Qt::Horizontal exchanges left and right.
void FlipFloater(Qt::Orientation direction);

// Writes a shown floater into the current layers as one undo step, and returns the selection tool to rectangles.
void DropFloater();
void DiscardFloater();
