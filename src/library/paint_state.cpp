/*
 * Holds the one painting state and builds its built-in brush and paint. Stored values stay as they
 * were loaded, and the Limited functions return a copy forced into range. ResetPaintState renews
 * everything, while InitDefaultLibraryEntries renews the two entries it is given and the
 * ResettableSettings.
 */
#include "library/paint_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

PaintState g_PaintState;

namespace {

std::int32_t ResettableSettings::*MapValueField(MapType type) {
    switch (type) {
    case MapType::SelfIllum: return &ResettableSettings::selfIllumValue;
    case MapType::Opacity: return &ResettableSettings::opacityValue;
    case MapType::Shininess: return &ResettableSettings::shininessValue;
    // Types without a case, colour among them, share the bump value.
    default: return &ResettableSettings::bumpValue;
    }
}

// Full coverage at the centre, falling to none 13 pixels out.
BrushHeadBytes ConeHead() {
    constexpr int kCentre = kBrushHeadSide / 2;
    constexpr float kFallPerPixel = 19.615385F;
    BrushHeadBytes head{};
    for (int row = 0; row < kBrushHeadSide; ++row) {
        for (int column = 0; column < kBrushHeadSide; ++column) {
            // 5 pixels from the centre this is 255 - 98.08, stored as 156. The corners go below 0,
            // which must be raised before the cast to an unsigned byte.
            const double coverage = 255 - kFallPerPixel * std::hypot(row - kCentre, column - kCentre);
            head[row * kBrushHeadSide + column] = static_cast<std::uint8_t>(std::max(coverage, 0.0));
        }
    }
    return head;
}

}  // namespace

std::int32_t& PaintState::MapValue(MapType type) {
    return this->*MapValueField(type);
}

int PaintState::LimitedMapValue(MapType type) const {
    return std::clamp(this->*MapValueField(type), 0, 255);
}

float PaintState::LimitedBitmapPaintScale() const {
    // 0 counts as no scale. NaN needs its own test because it would pass through clamp unchanged.
    if (bitmapPaintScale == 0 || std::isnan(bitmapPaintScale)) return 1;
    return std::clamp(bitmapPaintScale, kMinBitmapPaintScale, kMaxBitmapPaintScale);
}

void InitDefaultLibraryEntries(BrushRecord& brush, PaintRecord& paint) {
    // The new brush is complete before it is assigned, so its notes and fade time can still be
    // read from the old one.
    brush = {.Name = "<Default Brush>",
             .Notes = brush.Notes,
             .BrushHead = ConeHead(),
             .XSpacing = 1,
             .YSpacing = 1,
             .TimeToFade = brush.TimeToFade,
             .X_Size = kBrushHeadSide,
             .Y_Size = kBrushHeadSide,
             .Feathering = 9};

    // The notes, the level and the choice of images outlive the reset.
    const PaintRecord old = std::exchange(paint, {.Name = "<Default Paint>"});
    paint.Notes = old.Notes;
    paint.AOELevel = old.AOELevel;
    paint.TileSequence = old.TileSequence;
    paint.AlphaFromTopLeft = old.AlphaFromTopLeft;
    // The loaded images are not carried over and ImagesLoaded is false again; paths and flags are
    // enough to load them anew.
    for (const PaintImage image : kPaintImages) {
        paint.Path(image) = old.Path(image);
        paint.UseFlag(image) = old.Uses(image);
    }

    // The cast limits the assignment to this base part; without it the tables would be wiped too.
    static_cast<ResettableSettings&>(g_PaintState) = {};
}

void ResetPaintState() {
    g_PaintState = {};
    g_PaintState.customColours.fill(MakeColour(255, 255, 255));
    // Must come after the assignment above, which replaces both tables with ones that hold a
    // single blank entry.
    InitDefaultLibraryEntries(g_PaintState.brushes[0], g_PaintState.paints[0]);
}
